-- What the pending items' statements read by: the sector of a product
-- (the detailed list and the grouped view join it by its code), the
-- pending items in the order of their service orders under their record's
-- state (the detailed list's default order), and the pending items under
-- their state and status ceiling with their entity and service order (on
-- the server the grouped view's first pass, grouped by entity under a
-- report's ceiling, reads its rows from this index alone, where the whole
-- rows of the items' table are three times its size).
CREATE INDEX IF NOT EXISTS IX_SETOR_CSETOR ON sis_rs_empresa_diretoria_depto_setor (cSetor);
CREATE INDEX IF NOT EXISTS IX_FISCAL_LFRELRETORNO_SIT_OS ON fiscal_lfrelretorno (SIT_REG, NR_OS);
CREATE INDEX IF NOT EXISTS IX_FISCAL_LFRELRETORNO_SIT_SPS ON fiscal_lfrelretorno (SIT_REG, SPS, CRS, NR_OS);
