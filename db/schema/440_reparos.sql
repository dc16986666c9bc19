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
