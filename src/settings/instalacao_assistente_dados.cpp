#include "settings/instalacao_assistente_dados.h"

#include "core/banco.h"
#include "core/configuracoes.h"
#include "core/globais.h"
#include "core/transacao_repetida.h"
#include "session/login_versao.h"
#include "settings/cadeia_instalacao.h"

#include <QDate>
#include <QTime>

namespace korv {

namespace {

// Every module and function flag that the login reads from an access row.
const char *const FLAGS_LOGIN[] = {"P_SIS",     "P_ESTQ",   "P_FIN",      "P_FIN_CCC", "P_FIN_CXA",   "P_FIN_CBR",
                                   "P_VDA",     "P_ADM",    "P_FISCAL",   "P_CTRLQP",  "P_CTRLQP_QL", "P_CTRLQP_CP",
                                   "P_SGI",     "P_CPRA",   "P_DER",      "P_DER_RX",  "P_DER_RTO",   "P_DER_EXP",
                                   "P_DER_EMB", "P_DER_FAT", "P_DER_NFe", "P_DER_GWS", "P_SERV",      "P_SPED",
                                   "P_FATLOG",  "P_CONTAB", "P_RHADM",    "P_RHFOLHA", "P_SRC",       "P_SFR",
                                   "P_GWS",     "P_WEB",    "PE_AGDA",    "PE_GTAR"};
// The wizard's own module rights and level flags.
const char *const FLAGS_INSTALACAO[] = {"P_EST", "P_FAT", "P_FIS", "P_SER", "N_SUP", "N_DIR", "N_GER",
                                        "N_CTA", "N_CXA", "N_EST", "N_CPR", "N_VDA", "N_SER", "N_FIN",
                                        "N_FAT", "N_FIS", "N_ADM", "N_CAD", "N_TEC"};

const char *const CONFDRU = "CONFDRU";

QString hojeSql() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
QString agoraSql() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

// A value written only when the control holds text (else the column's default).
QVariant seTiver(const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The key of a reference row by its name (accents and case ignored); null when none.
QVariant codigoPorNome(Conexao &c, const char *tabela, const char *chave, const char *coluna, const QString &nome) {
    const QVariant v = c.escalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1")
                                     .arg(QLatin1String(chave), QLatin1String(tabela), QLatin1String(coluna)),
                                 {nome});
    return v.isValid() ? v : QVariant();
}

}  // namespace

std::optional<SupervisorGravado> gravarSupervisor(const QString &nome, const QString &hash, const QString &hoje,
                                                  const QString &agora) {
    std::optional<SupervisorGravado> r;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    {
        // Stations that run the wizard at once take turns here, as they do
        // for the schema (a named lock on MariaDB; on SQLite the
        // transaction's write lock, taken at its start): the next one finds
        // the supervisor the first recorded and stops.
        TravaNomeada vez(c, QStringLiteral("korvande_instalacao:") + c.identidade());
        // One transaction, made again whole when a deadlock undid it: the
        // users are counted again and the keys taken again.
        r = emTransacao(c, [&]() -> std::optional<SupervisorGravado> {
            // The turn across the nodes of a cluster (the lock above holds
            // on its node only), with the count read from all of them.
            const GuardaEntreNos entreNos(c, QStringLiteral("korvande_instalacao"));
            // Only an installation without users is set up here: existing
            // users are never replaced. Checked again under the turn.
            if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM SISINI_ACESSO WHERE SIT_REG = 'E'")).toInt() > 0)
                return std::nullopt;
            SupervisorGravado s;
            c.executar(QStringLiteral(
                           "INSERT INTO SIS_SRS_USUARIO (NOME, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, 856, 'E')"),
                       {nome.toUpper(), hoje, agora});
            const qint64 cus = c.ultimoId();
            c.executar(QStringLiteral("UPDATE SIS_SRS_USUARIO SET CF_CAD = ? WHERE CUS = ?"), {cus, cus});
            // The supervisor's access row: what the login reads (user, hash,
            // level 4, every module) and the wizard's own columns.
            QString colunas = QStringLiteral(
                "CUS, USUARIO, ACESSO, NA_SHA, P_PC, CF_CAD, DT_ATUA, DT_EM, HR_EM, ACESSO_SUPERVISOR, ACESSO_USUARIO, "
                "NOME_USUARIO, CF, STATUS, SIT_REG");
            QString valores = QStringLiteral("?, ?, ?, 4, 'L', ?, ?, ?, ?, ?, ?, ?, 1, 'A', 'E'");
            for (const char *f : FLAGS_LOGIN) {
                colunas += QStringLiteral(", ") + QLatin1String(f);
                valores += QStringLiteral(", 'S'");
            }
            for (const char *f : FLAGS_INSTALACAO) {
                colunas += QStringLiteral(", ") + QLatin1String(f);
                valores += QStringLiteral(", 'S'");
            }
            TEXTO_SQL = QStringLiteral("INSERT INTO SISINI_ACESSO (") + colunas + QStringLiteral(") VALUES (") +
                        valores + QStringLiteral(")");
            c.executar(TEXTO_SQL, {cus, nome, hash, cus, hoje, hoje, agora, hash, hash, nome});
            // The supervisor as employee 1, a live row of the employee type,
            // which the employee register lists and finds.
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO SIS_RS_FUNCIONARIO (CF, NOME_FUNCIONARIO, RAZAO_SOCIAL, STATUS, IDtRS, SIT_REG) "
                "VALUES (1, ?, ?, 'A', 3, 'E')");
            c.executar(TEXTO_SQL, {nome, nome});
            s.funcionario = c.ultimoId();
            s.cus = qint32(cus);
            return s;
        });
    }
    // Noted once it is stored: the access row of a run undone is no row of this installation.
    if (r)
        CadeiaInstalacao::anotarLinha(QStringLiteral("KORVANDE"), QStringLiteral("SISINI_ACESSO"),
                                      QStringLiteral("CUS"), r->cus);
    FECHAR_CONEXAO();
    return r;
}

// The wizard's phone ("####.####", a mobile "#.####.####") in the form the
// company register's phone box shows and its search compares ("####-####",
// "#####-####").
namespace {
QString foneDoCadastro(const QString &fone) {
    if (fone.size() == 9 && fone.at(4) == QLatin1Char('.')) return fone.left(4) + QLatin1Char('-') + fone.mid(5);
    QString digitos;
    for (const QChar ch : fone)
        if (ch.isDigit()) digitos += ch;
    if (digitos.size() == 9) return digitos.left(5) + QLatin1Char('-') + digitos.mid(5);
    return fone;
}
}  // namespace

qint64 gravarEmpresa(const EmpresaInstalacao &e) {
    Conexao &c = banco(QString::fromLatin1(CONFDRU));
    const QString tabela = QString::fromLatin1(TABELA_EMPRESA_CONFDRU);
    // One transaction, made again whole when a deadlock undid it.
    const qint64 id = emTransacao(c, [&]() -> qint64 {
        qint64 crs = 0;
        TEXTO_SQL = QStringLiteral("SELECT CRS FROM %1 WHERE CE = ?").arg(tabela);
        Recordset rs(&c, TEXTO_SQL, {CE_INSTALACAO});
        const bool existe = !rs.EOF_();
        rs.Close();
        if (!existe) {
            CONFIGURACAO_SISTEMA.EMPRESA = e.nome;
            // The row is also the company register's (one physical database):
            // a live company (entity type 10), the head office or a branch as
            // LOCAL says, with its trade name where the register shows it; a
            // head office hangs on itself. Without these the register would
            // neither list the firm nor let it be entered, nor show the trade
            // name typed here.
            const int idc = e.local == QLatin1String("FILIAL") ? 4 : 3;
            TEXTO_SQL = QStringLiteral(
                            "INSERT INTO %1 (RAZAO_SOCIAL, EMPRESA, CE, ENDERECO, NUMERO, COMPLEMENTO, CIDADE, UF, FONE, "
                            "TELEFONE, FAX, EMAIL, SITE, MENSAGEM, CNPJ, IE, CCM, SAC, HRAT, LOCAL, IDtRS, IDcRS, FANTASIA, "
                            "SIT_REG) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 10, ?, ?, 'E')")
                            .arg(tabela);
            // The phone goes where the wizard's header read it (FONE) and
            // where the company register and its search read it (TELEFONE).
            c.executar(TEXTO_SQL, {e.nome, seTiver(e.fantasia), CE_INSTALACAO, e.endereco, e.numero,
                                   seTiver(e.complemento), e.cidade, e.uf, e.fone, foneDoCadastro(e.fone), e.fax,
                                   seTiver(e.email),
                                   seTiver(e.site), seTiver(e.mensagem), e.cnpj, e.ie, seTiver(e.ccm), seTiver(e.sac),
                                   seTiver(e.hrat), seTiver(e.local), idc, seTiver(e.fantasia)});
            crs = c.ultimoId();
            if (idc == 3) c.executar(QStringLiteral("UPDATE %1 SET CMZ = CRS WHERE CRS = ?").arg(tabela), {crs});
        }
        return crs;
    });
    FECHAR_CONEXAO();
    return id;
}

void lerDadosEmpresa() {
    Conexao &c = banco(QString::fromLatin1(CONFDRU));
    TEXTO_SQL = QStringLiteral(
                    "SELECT ENDERECO, CIDADE, UF, FONE, FAX, EMAIL, SITE, MENSAGEM, CNPJ, IE, CCM, SAC, HRAT "
                    "FROM %1 WHERE CE = ? ORDER BY CRS")
                    .arg(QLatin1String(TABELA_EMPRESA_CONFDRU));
    Recordset rs(&c, TEXTO_SQL, {CE_INSTALACAO});
    DadosEmpresa d;
    if (!rs.EOF_()) {
        auto t = [&rs](const char *coluna) { return rs.texto(QLatin1String(coluna)); };
        d.ENDERECO = t("ENDERECO");
        // The row keeps the city and its state apart; the header shows them together.
        d.CID_EST = t("CIDADE");
        if (const QString uf = t("UF"); !uf.isEmpty()) d.CID_EST += (d.CID_EST.isEmpty() ? QString() : QStringLiteral("/")) + uf;
        d.FONE = t("FONE");
        d.FAX = t("FAX");
        d.EMAIL = t("EMAIL");
        d.SITE = t("SITE");
        d.MENSAGEM = t("MENSAGEM");
        d.CGC = t("CNPJ");
        d.INSCREST = t("IE");
        d.CCM = t("CCM");
        d.SAC = t("SAC");
        d.HRAT = t("HRAT");
    }
    rs.Close();
    FECHAR_CONEXAO();
    DADOS_EMPRESA = d;
}

qint64 gravarConfiguracaoInstalacao(const QString &supervisor, const QString &pais, const QString &moeda,
                                  const QString &sigla, const QString &idioma, const QString &codArea) {
    Conexao &c = banco(QString::fromLatin1(CONFDRU));
    TEXTO_SQL = QStringLiteral(
        "INSERT INTO CONFDRU_GERAL (EMPRESA, SUPERVISOR, ATIVIDADE, PAIS, MOEDAPADRAO, COTMOEDAPADRAO, SIGLA, "
        "IDIOMA, CODAREA, SIT_REG) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, 'E')");
    c.executar(TEXTO_SQL, {CONFIGURACAO_SISTEMA.EMPRESA, supervisor, OPCOES_INSTALACAO.SISTEMA, pais, moeda,
                           sigla, idioma, codArea});
    const qint64 id = c.ultimoId();
    CadeiaInstalacao::anotarLinha(QString::fromLatin1(CONFDRU), QStringLiteral("CONFDRU_GERAL"),
                                  QStringLiteral("ID"), id);
    FECHAR_CONEXAO();
    return id;
}

void lerConfiguracaoInstalacao(qint64 id) {
    Conexao &c = banco(QString::fromLatin1(CONFDRU));
    // Only the row the wizard wrote: without it, nothing (the first row of
    // the table may be another firm's).
    TEXTO_SQL = QStringLiteral(
        "SELECT EMPRESA, SUPERVISOR, PAIS, MOEDAPADRAO, SIGLA, IDIOMA, CODAREA FROM CONFDRU_GERAL WHERE ID = ?");
    Recordset rs(&c, TEXTO_SQL, {id});
    if (!rs.EOF_()) {
        // A null column leaves its field empty.
        ConfiguracaoSistema &cfg = CONFIGURACAO_SISTEMA;
        cfg.EMPRESA = rs.texto(QStringLiteral("EMPRESA"));
        cfg.SUPERVISOR = rs.texto(QStringLiteral("SUPERVISOR"));
        cfg.PAIS = rs.texto(QStringLiteral("PAIS"));
        cfg.MOEDAPADRAO = rs.texto(QStringLiteral("MOEDAPADRAO"));
        cfg.SIGLA = rs.texto(QStringLiteral("SIGLA"));
        cfg.IDIOMA = rs.texto(QStringLiteral("IDIOMA"));
        cfg.CODAREA = rs.texto(QStringLiteral("CODAREA"));
    }
    rs.Close();
    FECHAR_CONEXAO();
}

void gravarParametrosInstalacao(const QString &empresa) {
    Conexao &c = banco(QString::fromLatin1(CONFDRU));
    c.executar(QStringLiteral("INSERT INTO KORVANDE_PARAMETROS (EMPRESA) VALUES (?)"), {empresa});
    CadeiaInstalacao::anotarLinha(QString::fromLatin1(CONFDRU), QStringLiteral("KORVANDE_PARAMETROS"),
                                  QStringLiteral("ID"), c.ultimoId());
    FECHAR_CONEXAO();
}

void gravarInfoSistema(const QString &empresa, const QString &supervisor, const QString &nomePais,
                       const QString &nomeMoeda, const QString &nomeIdioma, qint32 cus) {
    const OpcoesInstalacao &o = OPCOES_INSTALACAO;
    // The session date when the panel has set one, else today, for the
    // registered firm's row.
    const QString data = DATA_SISTEMA_SQL.isEmpty() ? hojeSql() : DATA_SISTEMA_SQL;
    const QString agora = agoraSql();
    qint64 cRSS = 0;
    {
        // The registered firm and the installation record where the panel
        // reads them (the record joined with the firm by its cRSS).
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        // One transaction, made again whole when a deadlock undid it.
        cRSS = emTransacao(c, [&] {
            const QVariant pais = nomePais == QLatin1String("EUA")
                                      ? codigoPorNome(c, "ZTR_PAIS", "cPAIS", "PAIS", QStringLiteral("ESTADOS UNIDOS"))
                                      : codigoPorNome(c, "ZTR_PAIS", "cPAIS", "PAIS", nomePais);
            const QVariant moeda = codigoPorNome(c, "ZTR_MOEDA", "cMOEDA", "MOEDA", nomeMoeda);
            const QVariant idioma = codigoPorNome(c, "ZTR_IDIOMA", "cIDIOMA", "IDIOMA", nomeIdioma);
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO KORVANDE_REGCLI (CE, EMPRESA, SUPERVISOR, cPAIS, cMO, cIDIOMA, DT_EM, HR_EM, SIT_REG) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')");
            c.executar(TEXTO_SQL, {QString::number(CE_INSTALACAO), empresa, supervisor, pais,
                                   moeda, idioma, data, agora});
            const qint64 novo = c.ultimoId();
            c.executar(QStringLiteral("DELETE FROM KORVANDE_INFOSISTEMA"));
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO KORVANDE_INFOSISTEMA (cRSS, REDE, SIT_MESGER, DT_ULTIMA, DT, VERSAO_SIS, VERSAO_BD, "
                "VERSAO_RPT, ESTOQUE, VENDAS, NOTA, FINANCEIRO, ESTATISTICA, BANCO, SISTEMA, SIT_REG) "
                "VALUES (?, 'N', 'N', ?, ?, '6.0', '2.0', '2.5', ?, ?, ?, ?, ?, ?, ?, 'E')");
            // The record's dates are the session date as it stands: none yet in
            // an installation run, and then they stay empty.
            const QVariant sessao = seTiver(DATA_SISTEMA_SQL);
            c.executar(TEXTO_SQL, {novo, sessao, sessao, seTiver(o.ESTOQUE), seTiver(o.VENDAS), seTiver(o.NOTA),
                                   seTiver(o.FINANCEIRO), seTiver(o.ESTATISTICA), seTiver(o.BANCO), o.SISTEMA});
            return novo;
        });
        FECHAR_CONEXAO();
    }
    // The installation's security row, which the login reads.
    CRIAR_LINHA_SEGURANCA(qint32(cRSS));
    {
        // The module's version row, when the catalogue has none yet, so the
        // login's version check finds the running version.
        const Versao v = versaoPrograma();
        Conexao &d = banco(QStringLiteral("KORVANDE_DOC"));
        emTransacao(d, [&] {
            if (!d.escalar(QStringLiteral(
                               "SELECT CMS FROM korvande18_modulo_atversao WHERE SIT_REG = 'E' AND CMS = 1"))
                     .isValid())
                d.executar(QStringLiteral("INSERT INTO korvande18_modulo_atversao (CMS, MAIOR, MENOR, REV, CF_ATUA, "
                                          "DT_ATUA, HR_ATUA, SIT_REG) VALUES (1, ?, ?, ?, ?, ?, ?, 'E')"),
                           {v.maior, v.menor, v.rev, cus, hojeSql(), agora});
        });
        FECHAR_CONEXAO();
    }
}

std::optional<QString> ufDaCidade(const QString &cidade) {
    std::optional<QString> uf;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral(
        "SELECT U.UF FROM ZTR_CIDADE C JOIN ZTR_UF U ON U.cUF = C.cUF WHERE C.CIDADE = ? ORDER BY C.cMun");
    Recordset rs(&c, TEXTO_SQL, {cidade});
    if (!rs.EOF_()) uf = rs.texto(QStringLiteral("UF"));
    rs.Close();
    FECHAR_CONEXAO();
    return uf;
}

void desfazerInstalacao(qint32 cus, qint64 funcionario, qint64 empresa) {
    if (cus != 0) {
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        emTransacao(c, [&] {
            c.executar(QStringLiteral("DELETE FROM SISINI_ACESSO WHERE CUS = ?"), {cus});
            c.executar(QStringLiteral("DELETE FROM SIS_SRS_USUARIO WHERE CUS = ?"), {cus});
            c.executar(QStringLiteral("DELETE FROM SIS_RS_FUNCIONARIO WHERE CRS = ?"), {funcionario});
        });
        FECHAR_CONEXAO();
    }
    if (empresa != 0) {
        Conexao &c = banco(QString::fromLatin1(CONFDRU));
        c.executar(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(QLatin1String(TABELA_EMPRESA_CONFDRU)),
                   {empresa});
        FECHAR_CONEXAO();
    }
}

}  // namespace korv
