-- What the pending items' statements read by: the sector of a product
-- (the detailed list and the grouped view join it by its code), the
-- pending items in the order of their service orders under their record's
-- state (the detailed list's default order), and a product's part numbers
-- and a service order's positions in the order of their keys with the
-- value the grouped view reads of the first one.
CREATE INDEX IF NOT EXISTS IX_SETOR_CSETOR ON sis_rs_empresa_diretoria_depto_setor (cSetor);
CREATE INDEX IF NOT EXISTS IX_SETOR_SETSERV ON sis_rs_empresa_diretoria_depto_setor (SETSERV);
CREATE INDEX IF NOT EXISTS IX_FISCAL_LFRELRETORNO_SIT_OS ON fiscal_lfrelretorno (SIT_REG, NR_OS);
CREATE INDEX IF NOT EXISTS IX_SIS_PRODUTO_PNCLIENTE_PROD_PN ON SIS_PRODUTO_PNCLIENTE (CODPROD, cPNCLIENTE, PN_CLIENTE);
CREATE INDEX IF NOT EXISTS IX_OS_ARQUIVO_POSICAO_OS_SPS ON os_arquivo_posicao (NR_OS, ID, SPS);
