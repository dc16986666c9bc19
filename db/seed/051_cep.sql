-- Catalogue of the postal-code screen (form 134: include, consult and
-- maintain a postal code) and of the city postal-code pick list (form 456).
INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (134, 'SIS_FRMCEP', 16, 'E');
INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, CMS, SIT_REG) VALUES (456, 'SIS_SUBFRMCEP', 16, 'E');

INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (134, 'CADASTRO DE CEP', 134, 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (456, 'CONSULTA CEP CIDADE', 456, 'E');

INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (16, 134, 'ICEP-CADASTRAR CEP', 1, 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (17, 134, 'CCEP-CONSULTAR CEP', 1, 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (18, 134, 'ECEP-MANUTENÇÃO CEP', 1, 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (4560, 456, 'CONSULTA AO CEP CIDADE SELECIONADO', 1, 'E');
