-- What the pending items' statements read by: the sector of a product
-- (the detailed list and the grouped view join it by its code), and the
-- pending items in the order of their service orders under their record's
-- state (the detailed list's default order).
CREATE INDEX IF NOT EXISTS IX_SETOR_CSETOR ON sis_rs_empresa_diretoria_depto_setor (cSetor);
CREATE INDEX IF NOT EXISTS IX_FISCAL_LFRELRETORNO_SIT_OS ON fiscal_lfrelretorno (SIT_REG, NR_OS);
