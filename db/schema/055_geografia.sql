-- Print buffer of the geography lists: the rows of the last list each user
-- copied (code, name and two more columns of the result grid).
CREATE TABLE IF NOT EXISTS IMPRSIS (
  IDIMPRSIS %PK%,
  CUS INT,
  ENDERECO VARCHAR(150),
  NOME_SISTEMA VARCHAR(150),
  SUB_NOME VARCHAR(150),
  VALOR VARCHAR(150)
);
CREATE INDEX IF NOT EXISTS IX_IMPRSIS_CUS ON IMPRSIS (CUS);
