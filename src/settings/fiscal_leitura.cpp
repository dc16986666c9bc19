// The full fiscal screen's read of the installation's live fiscal row: the
// row, its one-to-one tables (coupon, transport document, bookkeeping and its
// model, utility-bill credits, NF-e, NFS-e) and the regime's name, on the
// settings database. A missing table row reads as nulls.
namespace korv::modulos {

extern const char *const LEITURA_FISCAL;
const char *const LEITURA_FISCAL =
    "Select A.idFISCAL, A.cRSS, A.cRT, A.cTF, A.ATPROP, A.NATPJ, A.cMunFG, A.UF_Orig, A.NFCBR, A.ICEF, A.ICEF_VDA, "
    "A.ICEF_SERV, A.CLNF, A.PSCM, A.OFE_Petroleo, A.OFE_Veiculo, A.OFE_Armas, A.OFE_Farmacia, "
    "A1.IDmDF AS IDmDF_CFe, A1.cModSat, A1.cModImp, A1.LOCAL_CFe, A1.SERIE_SAT, A1.CODATIVSAT, A1.CNPJ_SH, "
    "A1.signAC, "
    "A2.LOCAL_CTe, A2.IDmDF AS IDmDF_CTe, A2.procEmi AS procEmi_CTe, A2.verProc AS verProc_CTe, A2.LOCAL_ARMZ_CTe, "
    "A2.LOCAL_REC_CTe, A2.EMAIL_CTe, "
    "A3.IND_APUR, A3.Cont_IPI, A3.ESTQ_EMBALAGEM, A3.ESQT_REPARO, "
    "A31.mDF, "
    "A4.LCDF_AGUA, A4.pCredICMS_AGUA, A4.LCDF_LUZ, A4.pCredICMS_LUZ, A4.LCDF_GAS, A4.pCredICMS_GAS, A4.LCDF_COM, "
    "A4.pCredICMS_COM, A4.LCDF_TEL, A4.pCredICMS_TEL, "
    "A5.IDmDF AS IDmDF_NFe, A5.cUF, A5.serie, A5.tpAmb, A5.procEmi AS procEmi_NFe, A5.verProc AS verProc_NFe, "
    "A5.tpImp, A5.CNPJ_EMIT, A5.F_DFENFe, A5.LOCAL_NFe, A5.LOCAL_ARMZNFe, A5.LOCAL_RECEBENFe, A5.EMAIL_NFe, "
    "A6.IDmDF AS IDmDF_NFSe, A6.RETNFSe, A6.RNF_TP, A6.CLNF, A6.CLIST_SERV, A6.ICULTURA, A6.ENF, A6.LOCAL_NFSe, "
    "A6.SERIE_NFSe, A6.TPAMBIENTE_NFSe, A6.procEmi AS procEmi_NFSe, A6.verProc AS verProc_NFSe, A6.LOCAL_ARMZNFSe, "
    "A6.LOCAL_RECEBENFSe, A6.EMAIL_NFSe, "
    "B.REGIME_TRIBUTARIO"
    " from CONFDRU_FISCAL A"
    " left join confdru_fiscal_cfe A1 on A1.idFISCAL = A.idFISCAL"
    " left join confdru_fiscal_cte A2 on A2.idFISCAL = A.idFISCAL"
    " left join confdru_fiscal_escrita_fiscal A3 on A3.idFISCAL = A.idFISCAL"
    " left join confdru_fiscal_escrita_fiscal_modelo A31 on A31.idFISCAL = A3.idFISCAL"
    " left join confdru_fiscal_lcdf A4 on A4.idFISCAL = A.idFISCAL"
    " left join confdru_fiscal_nfe A5 on A5.idFISCAL = A.idFISCAL"
    " left join confdru_fiscal_nfse A6 on A6.idFISCAL = A.idFISCAL"
    " left join FISCALZTR_CRT B on B.cRT = A.cRT"
    " where A.cRSS = ? AND A.SIT_REG='E'";

}  // namespace korv::modulos
