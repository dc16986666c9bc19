#include "session/painel_abertura_dados.h"

#include "core/banco.h"
#include "core/globais.h"

namespace korv {

std::optional<InfoSistema> lerInfoSistema(qint32 cRSS) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral(
        "SELECT A.REDE, A.SIT_MESGER, A.MENSAGER, B.CE, B.EMPRESA, B.SUPERVISOR, P.PAIS, M.MOEDA, I.IDIOMA "
        "FROM KORVANDE_INFOSISTEMA A "
        "LEFT JOIN KORVANDE_REGCLI B ON B.cRSS = A.cRSS "
        "LEFT JOIN ZTR_PAIS P ON P.cPAIS = B.cPAIS "
        "LEFT JOIN ZTR_MOEDA M ON M.cMOEDA = B.cMO "
        "LEFT JOIN ZTR_IDIOMA I ON I.cIDIOMA = B.cIDIOMA "
        "WHERE B.SIT_REG = 'E' AND A.cRSS = ? ORDER BY A.NR_INFO");
    Recordset rs(&c, TEXTO_SQL, {cRSS});
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        return std::nullopt;
    }
    auto campo = [&](const char *coluna) -> std::optional<QString> {
        if (rs.nulo(QString::fromLatin1(coluna))) return std::nullopt;
        return rs.texto(QString::fromLatin1(coluna));
    };
    InfoSistema info;
    info.empresa = campo("EMPRESA");
    info.ce = campo("CE");
    info.supervisor = campo("SUPERVISOR");
    info.pais = campo("PAIS");
    info.moeda = campo("MOEDA");
    info.idioma = campo("IDIOMA");
    info.sitMesger = campo("SIT_MESGER");
    info.mensager = campo("MENSAGER");
    info.rede = rs.nulo(QStringLiteral("REDE")) ? QStringLiteral("N") : rs.texto(QStringLiteral("REDE"));
    rs.Close();
    FECHAR_CONEXAO();
    return info;
}

QString servidorHoraInstalacao(qint32 cRSS) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral(
        "SELECT SERVIDOR FROM KORVANDE_SERVIDOR_HORA WHERE cRSS = ? AND SIT_REG = 'E' ORDER BY NR_SERVIDOR");
    Recordset rs(&c, TEXTO_SQL, {cRSS});
    const QString s = rs.EOF_() ? QString() : rs.texto(QStringLiteral("SERVIDOR")).trimmed();
    rs.Close();
    FECHAR_CONEXAO();
    return s;
}

}  // namespace korv
