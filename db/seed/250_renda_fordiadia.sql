-- The income sources' entity type and the kinds of income.
INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (29, 'RENDA GANHO', 'E');
INSERT IGNORE INTO sis_rs_renda_ganho_especie (IDeRS, ESPECIE_RS, SIT_REG) VALUES (1, 'SALARIO', 'E');
INSERT IGNORE INTO sis_rs_renda_ganho_especie (IDeRS, ESPECIE_RS, SIT_REG) VALUES (2, 'ALUGUEL', 'E');
INSERT IGNORE INTO sis_rs_renda_ganho_especie (IDeRS, ESPECIE_RS, SIT_REG) VALUES (3, 'APLICAÇÃO FINANCEIRA', 'E');
INSERT IGNORE INTO sis_rs_renda_ganho_especie (IDeRS, ESPECIE_RS, SIT_REG) VALUES (4, 'PRESTAÇÃO DE SERVIÇO', 'E');
INSERT IGNORE INTO sis_rs_renda_ganho_especie (IDeRS, ESPECIE_RS, SIT_REG) VALUES (5, 'OUTRAS RENDAS', 'E');
