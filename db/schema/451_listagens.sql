-- The stock listing reads its products in the order asked for and stops at
-- its row cap: the orders it offers have their index, and the sectors it
-- joins by service sector and by sales sector are found by index (a join
-- the engine cannot look up makes it sort every product before the cap).

CREATE INDEX IF NOT EXISTS IX_SIS_PRODUTO_NOME ON SIS_PRODUTO (NOME_PRODUTO, CODPROD);
CREATE INDEX IF NOT EXISTS IX_SIS_PRODUTO_DT_EM ON SIS_PRODUTO (DT_EM, CODPROD);
CREATE INDEX IF NOT EXISTS IX_DEPTO_SETOR_CSETOR ON sis_rs_empresa_diretoria_depto_setor (cSetor);
CREATE INDEX IF NOT EXISTS IX_DEPTO_SETOR_SETCOM ON sis_rs_empresa_diretoria_depto_setor (SETCOM);
