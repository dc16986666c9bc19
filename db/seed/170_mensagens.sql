-- Kinds of sender and priorities of the internal messages.
INSERT IGNORE INTO sis_correio_idremetente (IDtREMT, TIPO_REMETENTE, SEL, SIT_REG) VALUES (1, 'USUARIO SELECIONADO', 'S', 'E');
INSERT IGNORE INTO sis_correio_idremetente (IDtREMT, TIPO_REMETENTE, SEL, SIT_REG) VALUES (2, 'RAZÃO SOCIAL', 'S', 'E');
INSERT IGNORE INTO sis_correio_idremetente (IDtREMT, TIPO_REMETENTE, SEL, SIT_REG) VALUES (3, 'NOVO CONTATO', 'S', 'E');
INSERT IGNORE INTO sis_correio_statusmsg (sMSG, STATUS_MSG, SIT_REG) VALUES (1, '1-NORMAL', 'E');
INSERT IGNORE INTO sis_correio_statusmsg (sMSG, STATUS_MSG, SIT_REG) VALUES (2, '2-URGENTE', 'E');
INSERT IGNORE INTO sis_correio_statusmsg (sMSG, STATUS_MSG, SIT_REG) VALUES (3, '3-SUPER URGENTE', 'E');

-- Procedures and operations of the message pad (form 111), the agenda (90),
-- the calendar (98), the task register (216), the diary (220) and the
-- event-message subscriptions (788).
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (111, 'CORREIO INTERNO', 111, 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (90, 'AGENDA ELETRONICA', 90, 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (98, 'CALENDARIO', 98, 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (216, 'CADASTRO DE TAREFAS', 216, 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (220, 'AGENDA DE COMPROMISSO', 220, 'E');
INSERT IGNORE INTO korvande_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES (788, 'CONFIGURAÇÃO DO CORREIO', 788, 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (4890, 111, 'CCOR-CONSULTAR MENSAGENS', 1, 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (4891, 111, 'ICOR-ANOTAR MENSAGEM', 1, 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (2001, 90, 'CAGE-CONSULTAR AGENDA', 1, 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (2153, 98, 'CCAL-CONSULTAR MES E ANO', 1, 'E');
INSERT IGNORE INTO korvande_doc_pse_processo (PSE, PRC, SEL, IDPSE, SIT_REG) VALUES (132, 788, 'ICOR-HABILITAR USUARIO', 1, 'E');
