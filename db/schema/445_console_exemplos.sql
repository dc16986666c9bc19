-- The client table of the developer console's worked examples of data
-- access, and the order lines its invoice line check counts (main database).

CREATE TABLE IF NOT EXISTS CadCliente (
  CodCliente %PK%,
  Nome VARCHAR(30),
  Endereco VARCHAR(30),
  Bairro VARCHAR(20),
  Cidade VARCHAR(20),
  Estado VARCHAR(2),
  Cep VARCHAR(9),
  Telefone VARCHAR(9),
  Obs VARCHAR(255),
  DataCad DATE
);
CREATE INDEX IF NOT EXISTS IX_CADCLIENTE_NOME ON CadCliente (Nome);

CREATE TABLE IF NOT EXISTS RELPEDIDO (
  ID %PK%,
  nVDA INT
);
CREATE INDEX IF NOT EXISTS IX_RELPEDIDO_NVDA ON RELPEDIDO (nVDA);
