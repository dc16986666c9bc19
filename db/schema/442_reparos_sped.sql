-- Tables of the suite's fiscal, SPED, production and purchasing modules that
-- the console's repair routines over registers, the fiscal book, the SPED
-- bookkeeping and the repair orders read and write, with the columns those
-- routines use. Nothing else in this program writes them.

-- The SPED stock rows of sales, kept by the sales module.
CREATE TABLE IF NOT EXISTS SPED_ESTOQUE_VDA (
  ID %PK%,
  CODPROD INT,
  CODIGO INT,
  NOME_PRODUTO VARCHAR(150),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_SPED_ESTOQUE_VDA_PROD ON SPED_ESTOQUE_VDA (CODPROD);

-- Suppliers of the register's older table, copied into the supplier
-- register once.
CREATE TABLE IF NOT EXISTS SIS_rs_fornecedor_antigo (
  CRS %PK%,
  RAZAO_SOCIAL VARCHAR(150),
  FANTASIA VARCHAR(150),
  NUMERO VARCHAR(6),
  COMPLEMENTO VARCHAR(9),
  CLASSE CHAR(1),
  CNPJ VARCHAR(20),
  CPF VARCHAR(20),
  IE VARCHAR(20),
  RG VARCHAR(20),
  SIT_REG CHAR(1)
);

-- The fiscal book's reference tables: entry types and document kinds (Estq_E
-- 'S' for one that moves stock), natures of operation, NF-e purposes,
-- document situations and issuer kinds.
CREATE TABLE IF NOT EXISTS fiscalztr_tlf_idtipo (
  IDtTLF INT NOT NULL PRIMARY KEY,
  TIPO_TLF VARCHAR(60),
  Estq_E CHAR(1),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS fiscalztr_tldf (
  TLDF INT NOT NULL PRIMARY KEY,
  LDF VARCHAR(60),
  Estq_E CHAR(1),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS fiscalztr_natoperacao (
  CNOP INT NOT NULL PRIMARY KEY,
  NATUREZA_OPERACAO VARCHAR(100),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS fiscalztr_nfe_finalidade (
  FinNFe INT NOT NULL PRIMARY KEY,
  NOME_FINNFe VARCHAR(60),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS fiscalztr_sitdf (
  IDsitDF INT NOT NULL PRIMARY KEY,
  SITUACAO VARCHAR(60),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS fiscalztr_idf_em (
  IDF_EM INT NOT NULL PRIMARY KEY,
  IDENTIFICAO_EMISSOR VARCHAR(60),
  SIT_REG CHAR(1)
);

-- Bookkeeping periods (nAEF) with their year and month.
CREATE TABLE IF NOT EXISTS fiscal_arqsf_aef (
  nAEF INT NOT NULL PRIMARY KEY,
  AAMM VARCHAR(4),
  SIT_REG CHAR(1)
);

-- Access keys of the NF-e issued by the firm, by NF-e number.
CREATE TABLE IF NOT EXISTS fiscal_arqlf_nfe_proprio_chave (
  ID %PK%,
  NR_DF INT,
  CHAVE VARCHAR(44),
  cDV SMALLINT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_NFE_PROPRIO_CHAVE_DF ON fiscal_arqlf_nfe_proprio_chave (NR_DF);

-- SPED document rows, one per fiscal document of a period: DT_DOC and
-- DT_E_S in the SPED form ddmmyyyy.
CREATE TABLE IF NOT EXISTS fiscal_arqsf (
  ID %PK%,
  IDtTLF INT,
  NR_FISCAL INT,
  NUM_DOC INT,
  CHV_NFE VARCHAR(50),
  DT_DOC VARCHAR(8),
  DT_E_S VARCHAR(8),
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQSF_LF ON fiscal_arqsf (NR_FISCAL);

-- SPED stock bookkeeping: a movement per fiscal document of a period, the
-- stock rows (record K200, one live row per item code), and the links of a
-- booked item to its stock row and movement.
CREATE TABLE IF NOT EXISTS fiscal_arqsf_mvestq (
  nMvEstq %PK%,
  IDtMvEstq SMALLINT,
  nAEF INT,
  NR_FISCAL INT,
  DT_LDF DATE,
  NR_DF INT,
  DT_DF DATE,
  PARTICIPANTE VARCHAR(150),
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQSF_MVESTQ_LF ON fiscal_arqsf_mvestq (NR_FISCAL);

CREATE TABLE IF NOT EXISTS fiscal_arqsf_estoque_escriturado (
  idpEstq %PK%,
  REG VARCHAR(4),
  COD_ITEM VARCHAR(60),
  QTD DECIMAL(15,4),
  IND_EST SMALLINT,
  COD_PART VARCHAR(60),
  CODPROD INT,
  QTD_ENTROU DECIMAL(15,4),
  QTD_SAIU DECIMAL(15,4),
  QTD_ATUAL DECIMAL(15,4),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_ITEM ON fiscal_arqsf_estoque_escriturado (COD_ITEM);

CREATE TABLE IF NOT EXISTS fiscal_arqsf_estoque_escriturado_mvestq (
  ID %PK%,
  IDpEstq INT,
  nMvEstq INT,
  QTD_ENTROU DECIMAL(15,4),
  QTD_SAIU DECIMAL(15,4),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQSF_ESTOQUE_ESCRITURADO_MVESTQ ON fiscal_arqsf_estoque_escriturado_mvestq (IDpEstq);

CREATE TABLE IF NOT EXISTS fiscal_arqsf_mvestq_arqpedido (
  ID %PK%,
  nMvEstq INT,
  IDpRNF INT,
  CODPROD INT,
  QTDE DECIMAL(15,4),
  IDpEstq INT,
  QTD_ENTROU DECIMAL(15,4),
  QTD_SAIU DECIMAL(15,4),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQSF_MVESTQ_ARQPEDIDO ON fiscal_arqsf_mvestq_arqpedido (nMvEstq);

-- Production orders and the receiving record a repair order was opened for.
-- COD_DOC_OP: the order number, then A, B, C, D and E before the code part,
-- the document's item count, the item number and its quantity.
CREATE TABLE IF NOT EXISTS ind_op (
  NR_OP %PK%,
  IDtOP SMALLINT,
  IDeOP SMALLINT,
  COD_DOC_OP VARCHAR(60),
  CODPROD INT,
  PN_CLIENTE VARCHAR(30),
  DT_INI DATE,
  DT_FIN DATE,
  QTDE DECIMAL(15,4),
  QTDE_PDTE DECIMAL(15,4),
  QTDE_ENC DECIMAL(15,4),
  QTDE_DESC DECIMAL(15,4),
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS ind_op_arq_reparo (
  ID %PK%,
  NR_OP INT,
  RMR INT,
  CODPROD INT,
  PN_CLIENTE VARCHAR(30),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_IND_OP_ARQ_REPARO_OP ON ind_op_arq_reparo (NR_OP);
CREATE INDEX IF NOT EXISTS IX_IND_OP_ARQ_REPARO_RMR ON ind_op_arq_reparo (RMR);

-- The fiscal documents of a bookkeeping period, which the SPED routines read.
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_AEF ON FISCAL_ARQLF (nAEF);
