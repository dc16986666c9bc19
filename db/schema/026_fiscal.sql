-- The suite's fiscal book: document headers, the NF-e issued by the firm
-- and by others, service invoices, and the link of a receiving protocol to
-- the fiscal document entered for it. The console's repair routines write
-- them (headers, their bookkeeping period nAEF and entry type IDtTLF, NF-e
-- rows); no screen of this program does.

-- Headers: IDF_EM 0 issued by the firm, 1 by another party; tpNf 0 entry,
-- 1 exit; IDmDF the document model (55 NF-e); IDtRS and CRS the entity;
-- OFE the nature of operation; PRNF the pre-invoice; RMR the receiving
-- protocol, NR_DF and DT_DF the document's number and date, as the user
-- manual's workflow grid reads them.
CREATE TABLE IF NOT EXISTS FISCAL_ARQLF (
  NR_FISCAL %PK%,
  IDtPRNF SMALLINT,
  QTD_IPRNF INT,
  TLDF SMALLINT,
  cPART INT,
  CE INT,
  IDcRS SMALLINT,
  CMZ INT,
  IDSITDF SMALLINT,
  Serie VARCHAR(3),
  SubSerie VARCHAR(3),
  NF_SF CHAR(1),
  DT_LDF DATE,
  DT_VDF DATE,
  CNOP INT,
  AAMM VARCHAR(4),
  Versao VARCHAR(10),
  id VARCHAR(10),
  cUF SMALLINT,
  indPag SMALLINT,
  dEmi DATE,
  dSaiEnt DATE,
  hSaiEnt TIME,
  idDest SMALLINT,
  cMunFG VARCHAR(7),
  tpImp SMALLINT,
  tpEmis SMALLINT,
  tpAmb SMALLINT,
  FinNFe SMALLINT,
  indFinal SMALLINT,
  indPres SMALLINT,
  procEmi SMALLINT,
  dhCont VARCHAR(30),
  Xjust VARCHAR(256),
  verProc VARCHAR(20),
  refNfe VARCHAR(44),
  vTotProd DECIMAL(15,2),
  vTotNF DECIMAL(15,2),
  vTotFRETE DECIMAL(15,2),
  vTotSEGURO DECIMAL(15,2),
  vTotOUTROS DECIMAL(15,2),
  vTotDESC DECIMAL(15,2),
  vTotBCICMS DECIMAL(15,2),
  vTotICMS DECIMAL(15,2),
  vTotBCIST DECIMAL(15,2),
  vTotIST DECIMAL(15,2),
  vTotICMSDESON DECIMAL(15,2),
  vTotFCP DECIMAL(15,2),
  vTotFCPST DECIMAL(15,2),
  vTotFCPSTRet DECIMAL(15,2),
  vTotIPI DECIMAL(15,2),
  vTotIPIdev DECIMAL(15,2),
  vTotBCPis DECIMAL(15,2),
  vTotPis DECIMAL(15,2),
  vTotPisST DECIMAL(15,2),
  vTotBCCofins DECIMAL(15,2),
  vTotCofins DECIMAL(15,2),
  vTotCofinsST DECIMAL(15,2),
  vTotIIMPORT DECIMAL(15,2),
  vTotABTTRIB DECIMAL(15,2),
  vTotTRIB DECIMAL(15,2),
  PSE INT,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  IDF_EM SMALLINT,
  tpNf SMALLINT,
  IDmDF SMALLINT,
  IDtRS SMALLINT,
  CRS INT,
  OFE INT,
  SPS INT,
  PRNF INT,
  nAEF INT,
  IDtTLF INT,
  CFOP VARCHAR(10),
  SIT_REG CHAR(1),
  RMR INT,
  NR_DF INT,
  DT_DF DATE
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_RS ON FISCAL_ARQLF (IDtRS, CRS);

CREATE TABLE IF NOT EXISTS FISCAL_ARQLF_NFe_PROPRIO (
  IDdDFe %PK%,
  NR_FISCAL INT,
  NR_DF INT,
  DT_DF DATE,
  DT_EM DATE,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_NFE_PROPRIO_DF ON FISCAL_ARQLF_NFe_PROPRIO (NR_DF);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_NFE_PROPRIO_LF ON FISCAL_ARQLF_NFe_PROPRIO (NR_FISCAL);

CREATE TABLE IF NOT EXISTS FISCAL_ARQLF_NFe_TERCEIRO (
  IDdDFe %PK%,
  PSE INT,
  NR_FISCAL INT,
  NR_DF INT,
  DT_DF DATE,
  CRS INT,
  CMZ INT,
  tpNf SMALLINT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_NFE_TERCEIRO_DF ON FISCAL_ARQLF_NFe_TERCEIRO (NR_DF);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_NFE_TERCEIRO_LF ON FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL);

-- Service invoices (NFS-e) issued by the firm and by others.
CREATE TABLE IF NOT EXISTS fiscal_arqlf_nfse_proprio (
  PR_NFSe %PK%,
  NR_NFSe INT,
  DT_NFSe DATE,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_NFSE_PROPRIO_NR ON fiscal_arqlf_nfse_proprio (NR_NFSe);

CREATE TABLE IF NOT EXISTS fiscal_arqlf_nfse_terceiro (
  PR_NFSe %PK%,
  NR_NFSe INT,
  DT_NFSe DATE,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_NFSE_TERCEIRO_NR ON fiscal_arqlf_nfse_terceiro (NR_NFSe);

-- The fiscal document entered for a receiving protocol.
CREATE TABLE IF NOT EXISTS FISCAL_ARQLF_ARQENTRADA (
  ID %PK%,
  RMR INT,
  NR_FISCAL INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_ARQENTRADA_RMR ON FISCAL_ARQLF_ARQENTRADA (RMR);
