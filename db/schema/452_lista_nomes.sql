-- The clients' name list (the entity combo): its count, and the rows
-- before a name, read from the index alone.
CREATE INDEX IF NOT EXISTS IX_SIS_RS_CLIENTE_LISTA ON SIS_RS_CLIENTE (IDtRS, SIT_REG, RAZAO_SOCIAL, IDcRS);
