-- The stock listing reads the products within its row cap in the order
-- asked for: each order it offers has its index.

CREATE INDEX IF NOT EXISTS IX_SIS_PRODUTO_NOME ON SIS_PRODUTO (NOME_PRODUTO, CODPROD);
CREATE INDEX IF NOT EXISTS IX_SIS_PRODUTO_DT_EM ON SIS_PRODUTO (DT_EM, CODPROD);
