-- A small national postal-code database of our own, for the tests and the
-- embedded default: a few streets of five states, one city-wide code and
-- the street types and cities that they name.

INSERT IGNORE INTO ZTR_logradouro (cLG, logradouro) VALUES (1, 'RUA');
INSERT IGNORE INTO ZTR_logradouro (cLG, logradouro) VALUES (2, 'AVENIDA');
INSERT IGNORE INTO ZTR_logradouro (cLG, logradouro) VALUES (5, 'PRAÇA');
INSERT IGNORE INTO ZTR_logradouro (cLG, logradouro) VALUES (12, 'QUADRA');

INSERT IGNORE INTO ZTR_CIDADE (cMun, MUNICIPIO, UF) VALUES (3550308, 'SÃO PAULO', 'SP');
INSERT IGNORE INTO ZTR_CIDADE (cMun, MUNICIPIO, UF) VALUES (3304557, 'RIO DE JANEIRO', 'RJ');
INSERT IGNORE INTO ZTR_CIDADE (cMun, MUNICIPIO, UF) VALUES (3106200, 'BELO HORIZONTE', 'MG');
INSERT IGNORE INTO ZTR_CIDADE (cMun, MUNICIPIO, UF) VALUES (5208707, 'GOIÂNIA', 'GO');
INSERT IGNORE INTO ZTR_CIDADE (cMun, MUNICIPIO, UF) VALUES (1721000, 'PALMAS', 'TO');

INSERT IGNORE INTO cep_log_index (cep5, uf) VALUES (1001, 'sp');
INSERT IGNORE INTO cep_log_index (cep5, uf) VALUES (1310, 'sp');
INSERT IGNORE INTO cep_log_index (cep5, uf) VALUES (13490, 'sp');
INSERT IGNORE INTO cep_log_index (cep5, uf) VALUES (20040, 'rj');
INSERT IGNORE INTO cep_log_index (cep5, uf) VALUES (30130, 'mg');
INSERT IGNORE INTO cep_log_index (cep5, uf) VALUES (74003, 'go');
INSERT IGNORE INTO cep_log_index (cep5, uf) VALUES (77001, 'to');

INSERT IGNORE INTO SP (id, cep, Tp_Logradouro, LOGRADOURO, BAIRRO, cidade)
  VALUES (1, '01310-100', 'AVENIDA', 'PAULISTA', 'BELA VISTA', 'SÃO PAULO');
INSERT IGNORE INTO SP (id, cep, Tp_Logradouro, LOGRADOURO, BAIRRO, cidade)
  VALUES (2, '01001-000', 'PRAÇA', 'DA SÉ', 'SÉ', 'SÃO PAULO');
INSERT IGNORE INTO SP (id, cep, Tp_Logradouro, LOGRADOURO, BAIRRO, cidade)
  VALUES (3, '01310-200', 'AVENIDA', 'PAULISTA', 'BELA VISTA', 'SÃO PAULO');
INSERT IGNORE INTO RJ (id, cep, Tp_Logradouro, LOGRADOURO, BAIRRO, cidade)
  VALUES (1, '20040-002', 'RUA', 'PRIMEIRO DE MARÇO', 'CENTRO', 'RIO DE JANEIRO');
INSERT IGNORE INTO MG (id, cep, Tp_Logradouro, LOGRADOURO, BAIRRO, cidade)
  VALUES (1, '30130-010', 'AVENIDA', 'AFONSO PENA', 'CENTRO', 'BELO HORIZONTE');
INSERT IGNORE INTO gO (id, cep, Tp_Logradouro, LOGRADOURO, BAIRRO, cidade)
  VALUES (1, '74003-010', 'RUA', '3', 'SETOR CENTRAL', 'GOIÂNIA');
INSERT IGNORE INTO tocantins (id, cep, Tp_Logradouro, LOGRADOURO, BAIRRO, cidade)
  VALUES (1, '77001-002', 'QUADRA', '103 NORTE', 'PLANO DIRETOR NORTE', 'PALMAS');

INSERT IGNORE INTO cep_unico (id, NOME, cep, UF) VALUES (1, 'CORDEIRÓPOLIS', '13490-000', 'SP');
