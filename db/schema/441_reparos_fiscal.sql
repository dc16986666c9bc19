-- Tables of the suite's billing, finance, fiscal, service and stock modules
-- that the console's repair routines read and write, with the columns those
-- routines use. Nothing else in this program writes them.

-- Billing records of the finance module and their links to the fiscal
-- billings (NR_FAT) of the service and commercial lines.
CREATE TABLE IF NOT EXISTS fin_receita_faturamento (
  nFAT %PK%,
  NR_FISCAL INT,
  NR_OCC INT,
  DT_EM DATE,
  HR_EM TIME,
  CUS INT,
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_RECEITA_FATURAMENTO_LF ON fin_receita_faturamento (NR_FISCAL);

CREATE TABLE IF NOT EXISTS fin_receita_faturamento_relfat (
  ID %PK%,
  nFAT INT,
  NR_FAT INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_RECEITA_FATURAMENTO_RELFAT ON fin_receita_faturamento_relfat (nFAT);

CREATE TABLE IF NOT EXISTS fin_receita_relfat (
  ID %PK%,
  NR_FAT INT,
  vVDA DECIMAL(15,2),
  vServ DECIMAL(15,2),
  vFat DECIMAL(15,2),
  vFrete DECIMAL(15,2),
  vSeguro DECIMAL(15,2),
  vOutros DECIMAL(15,2),
  vDesc DECIMAL(15,2),
  vReceita DECIMAL(15,2),
  CCSP INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_RECEITA_RELFAT_NR ON fin_receita_relfat (NR_FAT);

CREATE TABLE IF NOT EXISTS fin_receita_relfat_serv (
  ID %PK%,
  NR_FAT INT,
  NR_OS INT,
  NR_NFE INT,
  DT_NFE DATE,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_RECEITA_RELFAT_SERV_OS ON fin_receita_relfat_serv (NR_OS);
CREATE INDEX IF NOT EXISTS IX_FIN_RECEITA_RELFAT_SERV_NR ON fin_receita_relfat_serv (NR_FAT);

CREATE TABLE IF NOT EXISTS fin_receita_relfat_com (
  ID %PK%,
  NR_FAT INT,
  nVDA INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_RECEITA_RELFAT_COM_VDA ON fin_receita_relfat_com (nVDA);

-- Commercial data of a dispatch (RMX): the sale it carries.
CREATE TABLE IF NOT EXISTS DEREC_RMX_COM (
  ID %PK%,
  RMX INT,
  nVDA INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_DEREC_RMX_COM_RMX ON DEREC_RMX_COM (RMX);
CREATE INDEX IF NOT EXISTS IX_DEREC_RMX_COM_VDA ON DEREC_RMX_COM (nVDA);

-- Logistics billing: fiscal billings, billing invoices, their links, and
-- the billing entries with their service-order lines.
CREATE TABLE IF NOT EXISTS fatlog_fatfiscal (
  NR_FAT %PK%,
  NR_FISCAL INT,
  NR_OCC INT,
  vTotVda DECIMAL(15,2),
  vTotServ DECIMAL(15,2),
  vTotFat DECIMAL(15,2),
  SIT_REG CHAR(1),
  NR_ERM INT,
  NR_CTRLS INT,
  IDtCTRLS INT
);
CREATE INDEX IF NOT EXISTS IX_FATLOG_FATFISCAL_LF ON fatlog_fatfiscal (NR_FISCAL);

CREATE TABLE IF NOT EXISTS fatlog_faturamento (
  nFAT %PK%,
  NR_NFFat INT,
  mDFat INT,
  DT_NFFat DATE,
  vTotFat DECIMAL(15,2),
  vTotReceita DECIMAL(15,2),
  vTotFrete DECIMAL(15,2),
  vTotTransp DECIMAL(15,2),
  vTotEntrega DECIMAL(15,2),
  vTotSeguro DECIMAL(15,2),
  vTotSegurado DECIMAL(15,2),
  vTotOutros DECIMAL(15,2),
  vTotDesc DECIMAL(15,2),
  vTotIPI DECIMAL(15,2),
  vTotIST DECIMAL(15,2),
  SIT_REG CHAR(1),
  NR_OCC INT
);

CREATE TABLE IF NOT EXISTS fatlog_faturamento_relfat (
  ID %PK%,
  nFat INT,
  NR_FAT INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FATLOG_FATURAMENTO_RELFAT_NR ON fatlog_faturamento_relfat (NR_FAT);

CREATE TABLE IF NOT EXISTS fatlog_arqrelfat (
  idFat %PK%,
  SPS INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS fatlog_arqrelfat_serv (
  ID %PK%,
  IDFat INT,
  NR_OS INT,
  SIT_REG CHAR(1)
);

-- A customer firm's product relation and the product families.
CREATE TABLE IF NOT EXISTS dranl_relproduto (
  ID %PK%,
  PN_CLIENTE VARCHAR(30),
  cFamProd INT,
  CODPROD INT,
  SIT_REG CHAR(1)
);

-- What a customer order refers to: its financial contract and its freight
-- modality.
CREATE TABLE IF NOT EXISTS ADM_CONTRATO_FINANCEIRO (
  NR_CTRATO %PK%,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS sis_transporte_modfrete (
  ModFrete INT NOT NULL PRIMARY KEY,
  MODALIDADE_FRETE VARCHAR(60),
  SIT_REG CHAR(1)
);

-- Order lines of the customer orders and the order report rows.
CREATE TABLE IF NOT EXISTS fin_occ_arqpedido (
  ID %PK%,
  NR_OCC INT,
  ITEM INT,
  CODPROD INT,
  cFamProd INT,
  PN_CLIENTE VARCHAR(30),
  vVDA DECIMAL(15,2),
  vSERV DECIMAL(15,2),
  vOC DECIMAL(15,2),
  QTDE DECIMAL(15,3),
  QTDE_FAT DECIMAL(15,3),
  QTDE_LSTR DECIMAL(15,3),
  QTDE_DISPO DECIMAL(15,3),
  QTDE_SURG DECIMAL(15,3),
  QTDE_CANC DECIMAL(15,3),
  SPS INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_OCC_ARQPEDIDO_OCC ON fin_occ_arqpedido (NR_OCC);

CREATE TABLE IF NOT EXISTS fin_occ_zrelatorio_pedido (
  ID %PK%,
  NR_OCC INT,
  ITEM INT,
  CODPROD INT,
  cFamProd INT,
  QTDE DECIMAL(15,3),
  QTDE_FAT DECIMAL(15,3),
  QTDE_LSTR DECIMAL(15,3),
  QTDE_DISPO DECIMAL(15,3),
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_OCC_ZRELATORIO_PEDIDO_OCC ON fin_occ_zrelatorio_pedido (NR_OCC);

-- Service module: control rows and the remittance number of a shipment.
CREATE TABLE IF NOT EXISTS os_ctrlepf (
  NR_CTRLEPF %PK%,
  NR_ENVIO INT,
  NR_RMT INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS os_ctrlepf_rmt_envio (
  ID %PK%,
  NR_ENVIO INT,
  NR_RMT INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_OS_CTRLEPF_RMT_ENVIO ON os_ctrlepf_rmt_envio (NR_ENVIO);

-- Access keys of NF-e received from other firms, keyed by their NF-e row
-- (IDdDFe), and a table of the same columns they are filled from.
CREATE TABLE IF NOT EXISTS fiscal_arqlf_nfe_terceiro_chave_ok (
  IDdDFe INT NOT NULL PRIMARY KEY,
  CHAVE VARCHAR(44),
  cDV SMALLINT,
  cNF VARCHAR(10),
  DT_DFe DATE,
  HR_DFe TIME,
  CUS INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS FISCAL_ARQLF_NFe_TERCEIRO_CHAVE (
  IDdDFe INT NOT NULL PRIMARY KEY,
  CHAVE VARCHAR(44),
  cDV SMALLINT,
  cNF VARCHAR(10),
  DT_DFe DATE,
  HR_DFe TIME,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SIT_REG CHAR(1)
);

-- Items of a fiscal document (the NF-e item layout) and their fiscal-book
-- rows.
CREATE TABLE IF NOT EXISTS FISCAL_ARQLF_RELNOTA (
  IDpRnf %PK%,
  NR_FISCAL INT,
  ITEM VARCHAR(10),
  OP_CTRL VARCHAR(20),
  infAdProd VARCHAR(500),
  CODPROD INT,
  PN_CLIENTE VARCHAR(30),
  cProd VARCHAR(60),
  xPROD VARCHAR(150),
  cEan VARCHAR(14),
  cEanTrib VARCHAR(14),
  NCM VARCHAR(10),
  EXTIPI VARCHAR(3),
  CEST VARCHAR(10),
  GENERO VARCHAR(10),
  IdTITEN INT,
  CFOP VARCHAR(10),
  uCOM VARCHAR(10),
  qCom DECIMAL(15,4),
  vUnCom DECIMAL(21,10),
  vPROD DECIMAL(15,2),
  uTRIB VARCHAR(10),
  qTrib DECIMAL(15,4),
  vUnTrib DECIMAL(21,10),
  vFRETE DECIMAL(15,2),
  vSeguro DECIMAL(15,2),
  vDesc DECIMAL(15,2),
  vOutros DECIMAL(15,2),
  indTot SMALLINT,
  xped VARCHAR(15),
  NitemPed VARCHAR(6),
  orig VARCHAR(2),
  OP_ICMS VARCHAR(10),
  IDcstICMS INT,
  modBC_ICMS VARCHAR(2),
  pRedBC_ICMS DECIMAL(15,4),
  vBC_ICMS DECIMAL(15,2),
  pICMS DECIMAL(15,4),
  vICMS DECIMAL(15,2),
  pFCP DECIMAL(15,4),
  vFCP DECIMAL(15,2),
  OP_IST VARCHAR(10),
  pMVAST DECIMAL(15,4),
  modBC_IST VARCHAR(2),
  pRedBC_IST DECIMAL(15,4),
  vBC_IST DECIMAL(15,2),
  pIST DECIMAL(15,4),
  vIST DECIMAL(15,2),
  UF_ST VARCHAR(2),
  vBC_FCPST DECIMAL(15,2),
  pFCPST DECIMAL(15,4),
  vFCPST DECIMAL(15,2),
  vISTRet DECIMAL(15,2),
  vBC_ISTRet DECIMAL(15,2),
  pFCPSTRet DECIMAL(15,4),
  vFCPSTRet DECIMAL(15,2),
  motDesonICMS VARCHAR(2),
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
  pCredSN DECIMAL(15,4),
  vCredICMSSN DECIMAL(15,2),
  OP_IPI VARCHAR(10),
  IDcstIPI INT,
  vIPI DECIMAL(15,2),
  vBC_IPI DECIMAL(15,2),
  pIPI DECIMAL(15,4),
  clEnq VARCHAR(5),
  CNPJprod VARCHAR(18),
  cSelo VARCHAR(60),
  qSelo VARCHAR(12),
  cEnq VARCHAR(3),
  vUnid DECIMAL(15,4),
  qUnid VARCHAR(16),
  vIPIDev DECIMAL(15,2),
  OP_PIS VARCHAR(10),
  IDcstPis INT,
  vBC_PIS DECIMAL(15,2),
  vPIS DECIMAL(15,2),
  pPIS DECIMAL(15,4),
  qBCProd_PIS VARCHAR(16),
  VAliqProd_PIS DECIMAL(15,4),
  CALC_PIS VARCHAR(10),
  vBC_PISST DECIMAL(15,2),
  vPISST DECIMAL(15,2),
  pPISST DECIMAL(15,4),
  qBCProd_PISST DECIMAL(15,4),
  VAliqProd_PISST DECIMAL(15,4),
  OP_Cofins VARCHAR(10),
  IDcstCofins INT,
  vBC_Cofins DECIMAL(15,2),
  vCofins DECIMAL(15,2),
  pCofins DECIMAL(15,4),
  qBCProd_Cofins DECIMAL(15,4),
  VAliqProd_Cofins DECIMAL(15,4),
  CALC_Cofins VARCHAR(10),
  vBC_CofinsST DECIMAL(15,2),
  vCofinsST DECIMAL(15,2),
  pCofinsST DECIMAL(15,4),
  qBCProd_CofinsST DECIMAL(15,4),
  VAliqProd_CofinsST DECIMAL(15,4),
  SPS INT,
  SIT_REG CHAR(1),
  vNF DECIMAL(15,2)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_RELNOTA_LF ON FISCAL_ARQLF_RELNOTA (NR_FISCAL, CODPROD);

CREATE TABLE IF NOT EXISTS fiscal_arqsf_relnota (
  IDpCtB %PK%,
  IDpRnf INT,
  CFOP_E VARCHAR(10),
  vCONTABIL DECIMAL(15,2),
  vBC_CRED_ICMS DECIMAL(15,2),
  vCRED_ICMS DECIMAL(15,2),
  vBC_CRED_IPI DECIMAL(15,2),
  vCRED_IPI DECIMAL(15,2),
  cVF_ICMS SMALLINT,
  cVF_IPI SMALLINT,
  cVF_PIS SMALLINT,
  cVF_COFINS SMALLINT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQSF_RELNOTA_ITEM ON fiscal_arqsf_relnota (IDpRnf);

-- Confirmed incoming-goods records, one row per incoming document, the
-- source of the fiscal book headers of incoming documents. TE the kind of
-- entry, TIPO_RS "CLIENTE" or "FORNECEDOR", MESANO month and year as text,
-- CF_EM the user who entered it.
CREATE TABLE IF NOT EXISTS fiscal_lfentrada_ok (
  ID %PK%,
  RMR INT,
  TE SMALLINT,
  TIPO_RS VARCHAR(20),
  MESANO VARCHAR(10),
  CNOP INT,
  tpNF SMALLINT,
  CRS INT,
  CMZ INT,
  IDF_EM SMALLINT,
  IDmDF SMALLINT,
  SERIE VARCHAR(3),
  SubSerie VARCHAR(3),
  CF_EM INT,
  DT_EM DATE,
  HR_EM TIME,
  DT_LDF DATE,
  DT_VDF DATE,
  vTotPROD DECIMAL(15,2),
  vTotNF DECIMAL(15,2),
  vTotFRETE DECIMAL(15,2),
  VTOTSEGURO DECIMAL(15,2),
  vTotOUTROS DECIMAL(15,2),
  vTotDESC DECIMAL(15,2),
  vTotBCICMS DECIMAL(15,2),
  vTotICMS DECIMAL(15,2),
  vTotBCICMSST DECIMAL(15,2),
  vTotICMSST DECIMAL(15,2),
  vTotIPI DECIMAL(15,2),
  vTotPIS DECIMAL(15,2),
  vTotCOFINS DECIMAL(15,2),
  NR_DF INT,
  DT_DF DATE,
  CHAVE VARCHAR(44),
  SIT_REG CHAR(1)
);

-- Expenses of the finance module and their detail rows.
CREATE TABLE IF NOT EXISTS FIN_DESPESA (
  NR_DESPESA %PK%,
  nLDesp INT,
  SIT_REG CHAR(1)
);

CREATE TABLE IF NOT EXISTS FIN_DESPESA_ARQLDESP (
  ID %PK%,
  NR_DESPESA INT,
  nLDesp INT,
  SIT_REG CHAR(1)
);
CREATE INDEX IF NOT EXISTS IX_FIN_DESPESA_ARQLDESP_NR ON FIN_DESPESA_ARQLDESP (NR_DESPESA);

-- Sales and the older sales, stock and purchase listings stamped with the
-- invoice that billed them.
CREATE TABLE IF NOT EXISTS VENDA (
  nVDA %PK%,
  PEDIDO_CLIENTE VARCHAR(40),
  DATA_NF DATE,
  NF_SAIDA INT,
  SIT_REG CHAR(1),
  NR_OCC INT,
  TP_VDA INT
);

CREATE TABLE IF NOT EXISTS RELVENDA (
  ID %PK%,
  nVDA INT,
  DATA_NF DATE,
  NF_SAIDA INT
);

CREATE TABLE IF NOT EXISTS RELESTOQUE (
  ID %PK%,
  nVDA INT,
  DATA_NF DATE,
  NF_SAIDA INT
);

CREATE TABLE IF NOT EXISTS RELCOMPRA (
  ID %PK%,
  nVDA INT,
  DATA_NF DATE,
  NF_SAIDA INT
);

-- Receivable lines of an invoice and the sales commissions.
CREATE TABLE IF NOT EXISTS FIN_RECEITA_RELDADOS (
  ID %PK%,
  NR_FATURA INT,
  nVDA INT,
  vVDAMO DECIMAL(15,2)
);

CREATE TABLE IF NOT EXISTS FIN_COMISSAO (
  ID %PK%,
  nVDA INT,
  VALOR_Simples DECIMAL(15,2),
  VALOR_Imposto DECIMAL(15,2),
  VALOR_TotalComissao DECIMAL(15,2)
);

-- Purchases of the older stock module, their lines, the stock report table
-- they are copied into, and the older stock table of parts.
CREATE TABLE IF NOT EXISTS ESTOQUE_CPRA (
  NR_CPRA %PK%,
  SIT_EPCE VARCHAR(20),
  TIPO_RS VARCHAR(20),
  CRS INT,
  TE SMALLINT,
  DT_CPRA DATE,
  NR_NFE INT,
  DT_NFE DATE,
  DT_EPCE DATE
);

CREATE TABLE IF NOT EXISTS ESTOQUE_CPRA_PEDIDO (
  ID %PK%,
  NR_CPRA INT,
  C_PECA VARCHAR(30),
  MOEDA_ORIGINAL VARCHAR(20),
  QTD_CAT DECIMAL(15,3),
  vCPRAMO DECIMAL(15,2),
  NCM VARCHAR(10)
);
CREATE INDEX IF NOT EXISTS IX_ESTOQUE_CPRA_PEDIDO_NR ON ESTOQUE_CPRA_PEDIDO (NR_CPRA);

CREATE TABLE IF NOT EXISTS RELATORIO_ESTOQUE (
  ID %PK%,
  ITEM INT,
  TIPO_RS VARCHAR(20),
  CRS INT,
  C_PECA VARCHAR(30),
  NOME_PECA VARCHAR(150),
  QTD_PEDIDO DECIMAL(15,3),
  PRECO_CPRA DECIMAL(15,2),
  MOEDA_CPRA VARCHAR(20),
  CTRLE VARCHAR(20),
  NR_CTRLE INT,
  TE SMALLINT,
  DT_CPRA DATE,
  NR_NFE INT,
  DT_NFE DATE,
  DT_EPCE DATE
);

CREATE TABLE IF NOT EXISTS ESTOQUE (
  ID %PK%,
  C_PECA VARCHAR(30),
  FOTO_PECA VARCHAR(60)
);
