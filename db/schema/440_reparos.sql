-- Tables of the suite's other modules that the developer console's repair
-- routines read and write, as far as those routines touch them. Nothing
-- else in this program uses them.

-- Service orders open for the technical service, and the equipment of the
-- products under a service contract.
CREATE TABLE IF NOT EXISTS os_disponivel (
  ID %PK%,
  NR_OS INT,
  CODPROD INT,
  CRS INT,
  CMZ INT,
  EQP INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_OS_DISPONIVEL_CRS ON os_disponivel (CRS, SIT_REG);
CREATE INDEX IF NOT EXISTS IX_OS_DISPONIVEL_OS ON os_disponivel (NR_OS);

CREATE TABLE IF NOT EXISTS sis_produto_ctrato_dranel (
  ID %PK%,
  CODPROD INT,
  EQP INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_SIS_PRODUTO_CTRATO_DRANEL_PROD ON sis_produto_ctrato_dranel (CODPROD);

-- Receivables of the finance module and their invoices (instalments).
CREATE TABLE IF NOT EXISTS fin_receita (
  NR_RECEITA %PK%,
  cRS INT,
  NR_FISCAL INT,
  DT_EM DATE,
  DT_VCTO DATE,
  vRECEITA DECIMAL(15,2),
  fOpfi INT,
  Opfi INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_RECEITA_RS ON fin_receita (cRS, SIT_REG);
CREATE INDEX IF NOT EXISTS IX_FIN_RECEITA_FISCAL ON fin_receita (NR_FISCAL);

CREATE TABLE IF NOT EXISTS FIN_RECEITA_FATURA (
  NR_FATURA %PK%,
  NR_RECEITA INT,
  NR_PAR VARCHAR(10),
  DUPLICATA VARCHAR(20),
  DT_VCTO DATE,
  cMO INT,
  CFMO INT,
  vFATURA DECIMAL(15,2),
  fOPFI INT,
  OPFI INT,
  PR_BOL CHAR(1),
  OBS_FATURA VARCHAR(255),
  NR_BOLETO VARCHAR(30),
  DT_PPGTO DATE,
  vACRE DECIMAL(15,2),
  NR_NFFATURA INT,
  DT_NFFATURA DATE,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_RECEITA_FATURA_RECEITA ON FIN_RECEITA_FATURA (NR_RECEITA);

-- References of a fiscal document (the NF-e it returns, the client's order
-- and part number).
CREATE TABLE IF NOT EXISTS FISCAL_ARQLF_REF_PRNF (
  ID %PK%,
  NR_FISCAL INT,
  CTRL VARCHAR(20),
  NR_CTRL INT,
  DT_CTRL DATE,
  ORDEM_COMPRA VARCHAR(40),
  PN_CLIENTE VARCHAR(60),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_REF_PRNF_LF ON FISCAL_ARQLF_REF_PRNF (NR_FISCAL);

-- Details of incoming goods.
CREATE TABLE IF NOT EXISTS fiscal_lfentrada_detalhe (
  ID %PK%,
  CODIGO INT,
  TC CHAR(1),
  CODPROD INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_LFENTRADA_DETALHE_COD ON fiscal_lfentrada_detalhe (CODIGO, TC);

-- The older product table that the product register was filled from.
CREATE TABLE IF NOT EXISTS produto_estoque (
  ID %PK%,
  CODIGO INT,
  NOME_PECA VARCHAR(255),
  CFABR INT,
  cMAR INT,
  NCM VARCHAR(10),
  orig SMALLINT,
  TE INT,
  EV CHAR(1),
  ER CHAR(1),
  EC CHAR(1),
  EA CHAR(1),
  EP CHAR(1),
  PARTNUMBER VARCHAR(30),
  CG INT,
  SIT_REG CHAR(1)
);

-- An outside firm's part numbers, and the part-number table they are
-- copied into.
CREATE TABLE IF NOT EXISTS ESTOQUE_PNQVT (
  ID %PK%,
  C_PECA VARCHAR(60),
  PN_QVT VARCHAR(60),
  TP VARCHAR(10),
  CEI VARCHAR(20),
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS ESTOQUE_PARTN (
  ID %PK%,
  PARTNUMBER VARCHAR(60),
  C_PECA VARCHAR(60),
  PN_CLIENTE VARCHAR(60),
  TP VARCHAR(10),
  CEI VARCHAR(20),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_ESTOQUE_PARTN_PN ON ESTOQUE_PARTN (PARTNUMBER);

-- Postal codes and neighbourhoods of the state of São Paulo, as an older
-- import kept them.
CREATE TABLE IF NOT EXISTS ZTR_CEP_SP (
  idcep %PK%,
  cep VARCHAR(9),
  BAIRRO VARCHAR(72),
  cMun INT,
  cBairro INT,
  idtCEP INT
);

CREATE TABLE IF NOT EXISTS ztr_bairro_sp (
  cBairro %PK%,
  BAIRRO VARCHAR(72),
  cMun INT
);
CREATE INDEX IF NOT EXISTS IX_ZTR_BAIRRO_SP_NOME ON ztr_bairro_sp (cMun, BAIRRO);

-- A list of service orders whose pending items are numbered again.
CREATE TABLE IF NOT EXISTS RELFISCALRETORNO (
  ID %PK%,
  NR_OS INT
);

-- Item lines of a dispatch, named as the NF-e item fields.
CREATE TABLE IF NOT EXISTS DEREC_RMX_PEDIDO (
  ID %PK%,
  RMX INT,
  ITEM VARCHAR(10),
  infAdProd VARCHAR(500),
  NCM VARCHAR(10),
  uCOM VARCHAR(6),
  uTRIB VARCHAR(6),
  QTDE DECIMAL(15,4),
  QTDE_TRIB DECIMAL(15,4),
  CODPROD INT,
  vUNITARIO DECIMAL(21,10),
  vUNITRIB DECIMAL(21,10),
  vProd DECIMAL(15,2),
  vFATURA DECIMAL(15,2),
  vSERV DECIMAL(15,2),
  vVDA DECIMAL(15,2),
  vStotFATURA DECIMAL(15,2),
  vStotSERV DECIMAL(15,2),
  vStotVDA DECIMAL(15,2),
  vFRETE DECIMAL(15,2),
  vSEGURO DECIMAL(15,2),
  vDESC DECIMAL(15,2),
  vOUTROS DECIMAL(15,2),
  INDTOT SMALLINT,
  XPED VARCHAR(15),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_DEREC_RMX_PEDIDO_RMX ON DEREC_RMX_PEDIDO (RMX);

-- Sales reservations, service sales and the central stock movements.
CREATE TABLE IF NOT EXISTS VENDA_RSVDA (
  nRSVDA %PK%,
  DTAAA_VCTO DATE,
  DT_VCTO DATE,
  SPS INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS OSVDA (
  OSVDA %PK%,
  DT_EM DATE,
  SPS INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS estoque_central (
  ID %PK%,
  CTRL VARCHAR(20),
  NR_CTRL INT,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_ESTOQUE_CENTRAL_CTRL ON estoque_central (CTRL, NR_CTRL);
