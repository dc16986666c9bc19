-- The clients' name list (the entity combo): its count, its pages in name
-- order and the rows before a name, read from this index alone.
CREATE INDEX IF NOT EXISTS IX_SIS_RS_CLIENTE_LISTA_NOMES ON SIS_RS_CLIENTE (IDtRS, SIT_REG, RAZAO_SOCIAL, CRS, IDcRS);
