-- Tables of the suite's stock bookkeeping, product value, purchasing,
-- pending-items, consumer and NF-e import modules that the developer
-- console's repair routines read and write, with the columns those routines
-- use. Outside those routines nothing in this program writes them.

-- Products of the SPED stock bookkeeping.
CREATE TABLE IF NOT EXISTS spedf_estqescr_1901 (
  ID %PK%,
  CODPROD INT,
  SIT_REG CHAR(1)
);

-- Acquisition lines of a product (IDpRNF: the fiscal item the line comes
-- from, 999 for an incoming-goods line) and their weighted average VALOR;
-- and the products for which no acquisition line was found.
CREATE TABLE IF NOT EXISTS SIS_PRODUTO_VLAQUISICAO (
  ID %PK%,
  CODPROD INT,
  IDpRNF INT,
  qCom DECIMAL(15,4),
  vPROD DECIMAL(21,10),
  VALOR DECIMAL(21,4),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_SIS_PRODUTO_VLAQUISICAO_PROD ON SIS_PRODUTO_VLAQUISICAO (CODPROD);

CREATE TABLE IF NOT EXISTS sis_produto_vervalor (
  ID %PK%,
  CODPROD INT,
  IDpRNF INT,
  qCom DECIMAL(15,4),
  vPROD DECIMAL(21,10),
  SIT_REG CHAR(1)
);

-- Purchasing: the items of a purchase request (status 165 before, 166
-- after their receipt is complete), the link of a request to its purchase
-- order, the quantities received for an order, and the orders (778 when
-- none of their items is still at 165).
CREATE TABLE IF NOT EXISTS compra_pcfor_arqpedido (
  IDpPCFOR %PK%,
  NR_PCFOR INT,
  CODPROD INT,
  QTDE DECIMAL(15,3),
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_COMPRA_PCFOR_ARQPEDIDO_PCFOR ON compra_pcfor_arqpedido (NR_PCFOR);

CREATE TABLE IF NOT EXISTS compra_pcfor_ocf (
  ID %PK%,
  NR_PCFOR INT,
  NR_OCF INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS compra_rmerc_arqpedido (
  ID %PK%,
  NR_OCF INT,
  CODPROD INT,
  QTDE DECIMAL(15,3),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_COMPRA_RMERC_ARQPEDIDO_OCF ON compra_rmerc_arqpedido (NR_OCF, CODPROD);

CREATE TABLE IF NOT EXISTS FIN_OCF (
  NR_OCF %PK%,
  SPS INT,
  SIT_REG CHAR(1)
);

-- A client's list of pending items (one line per client invoice, client
-- and part number) and its reconciliation with the pending-items records.
CREATE TABLE IF NOT EXISTS rrc_pdcia_cliente (
  ID %PK%,
  NR_NFE INT,
  crs INT,
  PN_CLIENTE VARCHAR(30),
  QTDE INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS rrc_pdcia_fiscal (
  IDprpc %PK%,
  ITEM INT,
  CODPROD INT,
  RAZAO_SOCIAL VARCHAR(150),
  cRS INT,
  PN_CLIENTE VARCHAR(30),
  NOME_PRODUTO VARCHAR(150),
  NR_NFE INT,
  DT_NFE DATE,
  QTDE INT,
  CCSP INT,
  SIT_ITEM VARCHAR(40),
  cSetor INT,
  UF VARCHAR(2),
  NR_FISCAL INT,
  NR_DF INT,
  DT_DF DATE,
  NR_ERM INT,
  DT_ERM DATE,
  SPS INT,
  OBS VARCHAR(60),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_RRC_PDCIA_FISCAL_NFE ON rrc_pdcia_fiscal (NR_NFE, cRS);

-- Restrictions on the position of a service order.
CREATE TABLE IF NOT EXISTS os_arquivo_restricao_posicao (
  ID %PK%,
  NR_OS INT,
  VEM_QVT VARCHAR(10),
  NR_LACRE VARCHAR(30),
  SIT_REG CHAR(1)
);

-- Consumers of the delivery module, their two dates as typed (DT_ATUA1,
-- DT_EM1) and as dates.
CREATE TABLE IF NOT EXISTS sis_rs_consumidor_pizza (
  CRS %PK%,
  Cep VARCHAR(9),
  IDcep INT,
  DT_ATUA1 VARCHAR(10),
  DT_EM1 VARCHAR(10),
  DT_ATUA DATE,
  DT_EM DATE,
  SIT_REG CHAR(1)
);

-- Export and import rows of a fiscal book item.
CREATE TABLE IF NOT EXISTS FISCAL_ARQLF_RELNOTA_EXP (
  ID %PK%,
  NR_FISCAL INT,
  nDraw VARCHAR(20),
  nREXP VARCHAR(20),
  chNFe_EXP VARCHAR(44),
  qEXP DECIMAL(15,4),
  nFCI VARCHAR(40),
  vBC_IImport DECIMAL(15,2),
  vDespAdu DECIMAL(15,2),
  vIImport DECIMAL(15,2),
  vIOF DECIMAL(15,2),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_RELNOTA_EXP_LF ON FISCAL_ARQLF_RELNOTA_EXP (NR_FISCAL);

CREATE TABLE IF NOT EXISTS FISCAL_ARQLF_RELNOTA_IMPORT (
  ID %PK%,
  NR_FISCAL INT,
  nDi VARCHAR(20),
  dDi VARCHAR(20),
  xLocDesemb VARCHAR(60),
  UFDesemb VARCHAR(2),
  dDesemb VARCHAR(20),
  tpViaTransp VARCHAR(2),
  vAFRMM DECIMAL(15,2),
  TpIntermedio VARCHAR(2),
  CNPJ_iae VARCHAR(18),
  cExportador VARCHAR(60),
  nAdicao VARCHAR(10),
  nSeqAdic VARCHAR(10),
  cFabr VARCHAR(60),
  vDescDI DECIMAL(15,2),
  nDraw VARCHAR(20),
  nFCI VARCHAR(40),
  vBC_IIMPORT DECIMAL(15,2),
  vDespAdu DECIMAL(15,2),
  vIIMPORT DECIMAL(15,2),
  vIOF DECIMAL(15,2),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_RELNOTA_IMPORT_LF ON FISCAL_ARQLF_RELNOTA_IMPORT (NR_FISCAL);

-- Items of the NF-e XML files imported by the fiscal module (VNRXML: the
-- imported file; OP_IMPORT 'S': an imported item). No routine of this
-- program writes it. Its short texts are VARCHAR(20) and the long ones
-- VARCHAR(100), so that a row stays within the MariaDB row size.
CREATE TABLE IF NOT EXISTS xml_relnota (
  ID %PK%,
  VNRXML INT,
  ITEM VARCHAR(20),
  infAdProd VARCHAR(500),
  CODPROD INT,
  PN_CLIENTE VARCHAR(20),
  cProd VARCHAR(100),
  cEan VARCHAR(100),
  cEanTrib VARCHAR(100),
  NCM VARCHAR(20),
  EXTIPI VARCHAR(20),
  CEST VARCHAR(20),
  genero VARCHAR(20),
  IdTITEN INT,
  CFOP VARCHAR(20),
  uCOM VARCHAR(20),
  qCom DECIMAL(15,4),
  vUnCom DECIMAL(21,10),
  vProd DECIMAL(15,2),
  uTRIB VARCHAR(20),
  qTrib DECIMAL(15,4),
  vUnTRIB DECIMAL(21,10),
  vFRETE DECIMAL(15,2),
  vSeguro DECIMAL(15,2),
  vDesc DECIMAL(15,2),
  vOutros DECIMAL(15,2),
  indTot INT,
  XPED VARCHAR(20),
  NitemPed VARCHAR(20),
  orig VARCHAR(20),
  IDcstICMS INT,
  modBC_ICMS VARCHAR(20),
  pRedBC_ICMS DECIMAL(15,4),
  vBC_ICMS DECIMAL(15,2),
  pICMS DECIMAL(15,4),
  vICMS DECIMAL(15,2),
  pFCP DECIMAL(15,4),
  vFCP DECIMAL(15,2),
  OP_IST VARCHAR(20),
  pMVAST DECIMAL(15,4),
  modBC_IST VARCHAR(20),
  pRedBC_IST DECIMAL(15,4),
  vBC_IST DECIMAL(15,2),
  pIST DECIMAL(15,4),
  vIST DECIMAL(15,2),
  UF_ST VARCHAR(20),
  vBC_FCPST DECIMAL(15,2),
  pFCPST DECIMAL(15,4),
  vFCPST DECIMAL(15,2),
  vISTRet DECIMAL(15,2),
  vBC_ISTRet DECIMAL(15,2),
  pFCPSTRet DECIMAL(15,4),
  vFCPSTRet DECIMAL(15,2),
  motDesonICMS INT,
  vDesonICMS DECIMAL(15,2),
  vICMSDif DECIMAL(15,2),
  pICMSDif DECIMAL(15,4),
  vICMSOp DECIMAL(15,2),
  pBCop DECIMAL(15,4),
  vBC_UFDest DECIMAL(15,2),
  pICMSUFDest DECIMAL(15,4),
  vICMSUFDest DECIMAL(15,2),
  vBC_FCPUFDest DECIMAL(15,2),
  pFCPUFDest DECIMAL(15,4),
  vFCPUFDest DECIMAL(15,2),
  pICMSinter DECIMAL(15,4),
  pICMSinterPart DECIMAL(15,4),
  vICMSUFRem DECIMAL(15,2),
  IDcstIPI INT,
  vIPI DECIMAL(15,2),
  vBC_IPI DECIMAL(15,2),
  pIPI DECIMAL(15,4),
  clEnq VARCHAR(20),
  CNPJprod VARCHAR(100),
  cSelo VARCHAR(100),
  qSelo VARCHAR(20),
  cEnq VARCHAR(20),
  vUnid DECIMAL(15,4),
  qUnid VARCHAR(20),
  vIPIDev DECIMAL(15,2),
  IDcstPis INT,
  vBC_PIS DECIMAL(15,2),
  vPIS DECIMAL(15,2),
  pPIS DECIMAL(15,4),
  qBCProd_PIS VARCHAR(20),
  VAliqProd_PIS DECIMAL(15,4),
  CALC_PIS VARCHAR(20),
  vBC_PisST DECIMAL(15,2),
  vPisST DECIMAL(15,2),
  pPisST DECIMAL(15,4),
  qBCProd_PisST DECIMAL(15,4),
  VAliqProd_PisST DECIMAL(15,4),
  IDcstCofins INT,
  vBC_Cofins DECIMAL(15,2),
  vCofins DECIMAL(15,2),
  pCofins DECIMAL(15,4),
  qBCProd_Cofins DECIMAL(15,4),
  VAliqProd_Cofins DECIMAL(15,4),
  CALC_Cofins VARCHAR(20),
  vBC_CofinsST DECIMAL(15,2),
  vCofinsST DECIMAL(15,2),
  pCOFINSST DECIMAL(15,4),
  qBCProd_COFINSST DECIMAL(15,4),
  VAliqProd_COFINSST DECIMAL(15,4),
  nDraw VARCHAR(20),
  nREXP VARCHAR(20),
  chNFe_EXP VARCHAR(100),
  qEXP DECIMAL(15,4),
  nFCI VARCHAR(100),
  vBC_IIMPORT DECIMAL(15,2),
  vDespAdu DECIMAL(15,2),
  vIIMPORT DECIMAL(15,2),
  vIOF DECIMAL(15,2),
  nDi VARCHAR(20),
  dDi VARCHAR(20),
  xLocDesemb VARCHAR(100),
  UFDesemb VARCHAR(20),
  dDesemb VARCHAR(20),
  tpViaTransp VARCHAR(20),
  vAFRMM DECIMAL(15,2),
  tpIntermedio VARCHAR(20),
  CNPJ_iae VARCHAR(100),
  cExportador VARCHAR(100),
  nAdicao VARCHAR(20),
  nSeqAdic VARCHAR(20),
  cFabr VARCHAR(100),
  vDescDI DECIMAL(15,2),
  OP_IMPORT CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_XML_RELNOTA_XML ON xml_relnota (VNRXML);
