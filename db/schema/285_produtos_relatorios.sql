-- The reference tables that the stock and service listings join or fill
-- their filter lists from: product and manufacturer types, goods origin,
-- packaging, production origin, product kind, fiscal situation and benefit,
-- SPED item type and possession, colour, stock status, the brand's
-- categories and equipment kinds, the service attributes of a product, its
-- equipment kinds and classes, and the part-number families.

CREATE TABLE IF NOT EXISTS sis_produto_idtipo (
  IDtprod INT NOT NULL PRIMARY KEY,
  TIPO_PRODUTO VARCHAR(60),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS sis_produto_fabr_idtipo (
  idtFABR INT NOT NULL PRIMARY KEY,
  TIPO_FABRICANTE VARCHAR(60),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS FISCALZTR_ORIGEM (
  ORIG INT NOT NULL PRIMARY KEY,
  ORIGEM_MERCADORIA VARCHAR(200),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS derec_embalagem_produto (
  CCX %PK%,
  NOME_EMBALAGEM VARCHAR(60),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS sis_produto_estoque_ppp (
  IDppp INT NOT NULL PRIMARY KEY,
  PROCEDENCIA_PRODUCAO VARCHAR(100),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS sis_produto_estoque_eprod (
  idEprod INT NOT NULL PRIMARY KEY,
  ESPECIE_PRODUTO VARCHAR(100),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS estoqueztr_sfrp (
  sFRP INT NOT NULL PRIMARY KEY,
  SITUACAO_FISCAL VARCHAR(100),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS fiscal_rf_beneficio (
  cBenef VARCHAR(10) NOT NULL PRIMARY KEY,
  BENEFICIO_FISCAL VARCHAR(200),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS FISCALZTR_SPED_TIPOITEM (
  IdTITEN INT NOT NULL PRIMARY KEY,
  TIPO_ITEM VARCHAR(60),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS FISCALZTR_SPED_CODPOSSE (
  CPOSSE INT NOT NULL PRIMARY KEY,
  NOME_POSSE VARCHAR(100),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS ZTR_COR (
  COR INT NOT NULL PRIMARY KEY,
  NOME_COR VARCHAR(60),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS ztr_status_estoque (
  SPS INT NOT NULL PRIMARY KEY,
  STATUS VARCHAR(60),
  SIT_REG CHAR(1)
);

-- The categories of a brand.
CREATE TABLE IF NOT EXISTS sis_produto_fabr_marca_categoria (
  ID %PK%,
  cMAR INT,
  cCATEG INT,
  SIT_REG CHAR(1)
);

-- The equipment kinds of a brand.
CREATE TABLE IF NOT EXISTS sis_produto_fabr_marca_eqp (
  ID %PK%,
  cMAR INT,
  EQP INT,
  SIT_REG CHAR(1)
);

-- The service attributes of a product: material return, equipment, class, model.
CREATE TABLE IF NOT EXISTS sis_produto_servico (
  ID %PK%,
  CODPROD INT,
  DM VARCHAR(20),
  EQP INT,
  CLPROD INT,
  cMODE INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_SIS_PRODUTO_SERVICO_PROD ON sis_produto_servico (CODPROD);

CREATE TABLE IF NOT EXISTS sis_produto_servico_eqp (
  EQP %PK%,
  NOME_EQP VARCHAR(60),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS sis_produto_servico_eqp_classeprod (
  CLPROD %PK%,
  CLASSE_PRODUTO VARCHAR(60),
  EQP INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS sis_produto_partn_familia (
  cFamProd %PK%,
  FAMILIA VARCHAR(60),
  NOME_FAMILIA VARCHAR(100),
  SIT_REG CHAR(1)
);
