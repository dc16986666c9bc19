-- Catalogue of the geography registers: the country, state and city
-- queries and the neighbourhood register with its managerial copy. The
-- managerial copy's procedure bears the neighbourhood register's name, so
-- both screens offer the same operations (processes 1300 to 1302).
INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) VALUES (73, 'SIS_SUBFRMCADASTRO_BAIRRO', 'E');
INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) VALUES (363, 'SIS_SUBFRMCADASTRO_CIDADE', 'E');
INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) VALUES (364, 'SIS_SUBFRMCADASTRO_ESTADO', 'E');
INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) VALUES (365, 'SIS_SUBFRMCADASTRO_PAIS', 'E');
INSERT IGNORE INTO korvande18_formulario (CFS, FORMULARIO, SIT_REG) VALUES (447, 'SIS_SUBFRMCADASTRO_GERENCIAL', 'E');

INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (73, 'CADASTRO DE BAIRRO', 73, 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (363, 'CADASTRO DE CIDADE', 363, 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (364, 'CADASTRO DE ESTADO', 364, 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (365, 'CADASTRO DE PAIS', 365, 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (447, 'CADASTRO DE BAIRRO', 447, 'E');

INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (1300, 73, 'ICB00-CADASTRAR BAIRRO', 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (1301, 73, 'CCB00-CONSULTAR BAIRRO', 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (1302, 73, 'MCB00-MANUTENÇÃO BAIRRO', 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (1303, 363, 'CCD00-CONSULTAR CIDADE', 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (1304, 364, 'CCE00-CONSULTAR ESTADO', 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, SIT_REG) VALUES (1305, 365, 'CCP00-CONSULTAR PAIS', 'E');
