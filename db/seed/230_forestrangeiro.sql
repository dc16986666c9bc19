-- Foreign supplier register: its entity type. Its rows carry the supplier
-- statuses (833 on every include and alteration), seeded with the status
-- dictionary.
INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (28, 'FORESTRANGEIRO', 'E');
