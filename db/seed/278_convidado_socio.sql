-- Guest (form 187) and partner-shareholder (form 190) registers: their forms,
-- procedures and the option texts of their operations in the catalogue.
INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) VALUES (187, 'SIS_FRMCADASTRO_CONVIDADO', 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (187, 'CADASTRO CONVIDADO', 187, 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (28, 187, 'IRS10-CADASTRAR CONVIDADO', 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (41, 187, 'CRS10-CONSULTAR CONVIDADO', 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (54, 187, 'ERS10-MANUTENÇÃO CONVIDADO', 'E');
INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) VALUES (190, 'SIS_FRMCADASTRO_SOCIO', 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (190, 'CADASTRO SOCIO', 190, 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (24, 190, 'IRS06-CADASTRAR SOCIO', 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (37, 190, 'CRS06-CONSULTAR SOCIO', 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (50, 190, 'ERS06-MANUTENÇÃO SOCIO', 'E');
