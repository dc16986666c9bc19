#include "session/login_primeira_execucao.h"

#include "core/banco.h"
#include "core/configuracoes.h"
#include "core/texto.h"
#include "platform/dialogs.h"
#include "session/acesso_rotinas.h"
#include "session/login_teclas.h"
#include "session/login_versao.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korv {

namespace {

// Every module and function flag of an access row.
const char *const FLAGS[] = {"P_SIS",     "P_ESTQ",   "P_FIN",      "P_FIN_CCC", "P_FIN_CXA",   "P_FIN_CBR",
                             "P_VDA",     "P_ADM",    "P_FISCAL",   "P_CTRLQP",  "P_CTRLQP_QL", "P_CTRLQP_CP",
                             "P_SGI",     "P_CPRA",   "P_DER",      "P_DER_RX",  "P_DER_RTO",   "P_DER_EXP",
                             "P_DER_EMB", "P_DER_FAT", "P_DER_NFe", "P_DER_GWS", "P_SERV",      "P_SPED",
                             "P_FATLOG",  "P_CONTAB", "P_RHADM",    "P_RHFOLHA", "P_SRC",       "P_SFR",
                             "P_GWS",     "P_WEB",    "PE_AGDA",    "PE_GTAR"};

QString atencao() { return QStringLiteral("ATENÇÂO"); }

}  // namespace

bool existeUsuarioAtivo() {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL);
    const bool r = !rs.EOF_();
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

bool INSTALAR_PRIMEIRA_EXECUCAO(const QString &empresa, const QString &usuario, const QString &senha) {
    const QString hash = GERAR_HASH_SENHA(senha);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString agora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    const Versao v = versaoPrograma();
    qint64 cus = 0;
    qint64 cRSS = 0;
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    {
        Transacao t(c);
        TEXTO_SQL = QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E'");
        {
            Recordset rs(&c, TEXTO_SQL);
            const bool existe = !rs.EOF_();
            rs.Close();
            if (existe) {
                FECHAR_CONEXAO();
                return false;
            }
        }
        TEXTO_SQL = QStringLiteral(
            "INSERT INTO SIS_SRS_USUARIO (NOME, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, 856, 'E')");
        c.executar(TEXTO_SQL, {usuario.toUpper(), hoje, agora});
        cus = c.ultimoId();
        c.executar(QStringLiteral("UPDATE SIS_SRS_USUARIO SET CF_CAD = ? WHERE CUS = ?"), {cus, cus});

        QString colunas = QStringLiteral("CUS, USUARIO, ACESSO, NA_SHA, P_PC, CF_CAD, DT_ATUA, DT_EM, HR_EM, SIT_REG");
        QString valores = QStringLiteral("?, ?, ?, 4, 'L', ?, ?, ?, ?, 'E'");
        for (const char *f : FLAGS) {
            colunas += QStringLiteral(", ") + QString::fromLatin1(f);
            valores += QStringLiteral(", 'S'");
        }
        TEXTO_SQL = QStringLiteral("INSERT INTO SISINI_ACESSO (") + colunas + QStringLiteral(") VALUES (") + valores +
                    QStringLiteral(")");
        c.executar(TEXTO_SQL, {cus, usuario, hash, cus, hoje, hoje, agora});

        TEXTO_SQL = QStringLiteral(
            "INSERT INTO KORVANDE_REGCLI (EMPRESA, SUPERVISOR, cPAIS, cMO, cIDIOMA, DT_EM, HR_EM, SIT_REG) "
            "VALUES (?, ?, 1058, 986, 1, ?, ?, 'E')");
        c.executar(TEXTO_SQL, {empresa, usuario.toUpper(), hoje, agora});
        cRSS = c.ultimoId();
        c.executar(QStringLiteral("UPDATE KORVANDE_REGCLI SET CE = ? WHERE cRSS = ?"), {QString::number(cRSS), cRSS});

        TEXTO_SQL = QStringLiteral(
            "INSERT INTO KORVANDE_INFOSISTEMA (cRSS, REDE, SIT_MESGER, DT_ULTIMA, DT, VERSAO_SIS, SIT_REG) "
            "VALUES (?, 'N', 'N', ?, ?, ?, 'E')");
        c.executar(TEXTO_SQL, {cRSS, hoje, hoje, v.texto()});
        t.confirmar();
    }
    FECHAR_CONEXAO();
    // The installation's security row, which the login reads.
    CRIAR_LINHA_SEGURANCA(qint32(cRSS));

    // The module's version row, when the catalogue has none yet.
    Conexao &d = banco(QStringLiteral("KORVANDE_DOC"));
    {
        Transacao t(d);
        TEXTO_SQL = QStringLiteral("SELECT CMS FROM korvande18_modulo_atversao WHERE SIT_REG = 'E' AND CMS = 1");
        Recordset rs(&d, TEXTO_SQL);
        const bool existe = !rs.EOF_();
        rs.Close();
        if (!existe) {
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO korvande18_modulo_atversao (CMS, MAIOR, MENOR, REV, CF_ATUA, DT_ATUA, HR_ATUA, SIT_REG) "
                "VALUES (1, ?, ?, ?, ?, ?, ?, 'E')");
            d.executar(TEXTO_SQL, {v.maior, v.menor, v.rev, cus, hoje, agora});
        }
        t.confirmar();
    }
    FECHAR_CONEXAO();
    return true;
}

SIS_FRMPRIMEIRA_EXECUCAO::SIS_FRMPRIMEIRA_EXECUCAO() {
    setObjectName(QStringLiteral("SIS_FRMPRIMEIRA_EXECUCAO"));
    setWindowTitle(QStringLiteral("INSTALAÇÃO DO SISTEMA KORVANDE 18"));
    LBLFORMULARIO = QStringLiteral("PRIMEIRA EXECUCAO");
    LBLPRC = QStringLiteral("99701");
    LBLPSE = QStringLiteral("9907");
    CMBSEL->hide();
    TXTEMPRESA = new QLineEdit(this);
    TXTEMPRESA->setObjectName(QStringLiteral("TXTEMPRESA"));
    TXTEMPRESA->setMaxLength(100);
    TXTUSUARIO = new QLineEdit(this);
    TXTUSUARIO->setObjectName(QStringLiteral("TXTUSUARIO"));
    TXTUSUARIO->setMaxLength(20);
    TXTSENHA = new QLineEdit(this);
    TXTSENHA->setObjectName(QStringLiteral("TXTSENHA"));
    TXTSENHA->setEchoMode(QLineEdit::Password);
    TXTCONFIRMA = new QLineEdit(this);
    TXTCONFIRMA->setObjectName(QStringLiteral("TXTCONFIRMA"));
    TXTCONFIRMA->setEchoMode(QLineEdit::Password);
    manterComoDigitado(TXTUSUARIO);
    manterComoDigitado(TXTSENHA);
    manterComoDigitado(TXTCONFIRMA);
    BtSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    BTCANCELAR = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtSalvar->setAutoDefault(false);
    BTCANCELAR->setAutoDefault(false);

    auto *f = new QFormLayout(this);
    f->addRow(new QLabel(QStringLiteral("PRIMEIRA EXECUÇÃO: INFORME A EMPRESA REGISTRADA E O SUPERVISOR DO SISTEMA"),
                         this));
    f->addRow(QStringLiteral("EMPRESA"), TXTEMPRESA);
    f->addRow(QStringLiteral("USUARIO SUPERVISOR"), TXTUSUARIO);
    f->addRow(QStringLiteral("SENHA"), TXTSENHA);
    f->addRow(QStringLiteral("CONFIRME"), TXTCONFIRMA);
    auto *b = new QHBoxLayout;
    b->addWidget(BtSalvar);
    b->addWidget(BTCANCELAR);
    f->addRow(b);
    for (QLineEdit *e : {TXTSENHA, TXTCONFIRMA})
        new FiltroTeclas(e, [](QKeyEvent *k) { return ehTecla(k, QLatin1Char('.')); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvar_Click(); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] { BTCANCELAR_Click(); });
}

bool SIS_FRMPRIMEIRA_EXECUCAO::CONSISTE() {
    auto falha = [](QLineEdit *e, const QString &m, const QString &titulo, Icone i) {
        MsgBox(m, Botoes::Ok, i, titulo);
        e->setFocus();
        return false;
    };
    if (aparar(TXTEMPRESA->text()).isEmpty())
        return falha(TXTEMPRESA, QStringLiteral("POR FAVOR INFORME O NOME DA EMPRESA REGISTRADA !"), atencao(),
                     Icone::Exclamacao);
    if (TXTUSUARIO->text().isEmpty())
        return falha(TXTUSUARIO, QStringLiteral("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA KORVANDE"),
                     QString(), Icone::Nenhum);
    if (TXTSENHA->text().isEmpty())
        return falha(TXTSENHA, QStringLiteral("FAVOR INFORMAR A SENHA !"), atencao(), Icone::Exclamacao);
    if (TXTCONFIRMA->text().isEmpty())
        return falha(TXTCONFIRMA, QStringLiteral("FAVOR CONFIRMAR A SENHA !"), atencao(), Icone::Exclamacao);
    if (TXTCONFIRMA->text() != TXTSENHA->text())
        return falha(TXTCONFIRMA, QStringLiteral("A SENHA DIGITADA NAO CONFERE !"), atencao(), Icone::Exclamacao);
    QString senha = TXTSENHA->text();
    return VALIDAR_SENHA_USUARIO(2030, senha, TXTUSUARIO->text(), 0, 0);
}

void SIS_FRMPRIMEIRA_EXECUCAO::BtSalvar_Click() {
    tratar("S130010", "BtSalvar_Click", [&] {
        if (!CONSISTE()) return;
        const QString senha = aparar(TXTSENHA->text());
        if (!INSTALAR_PRIMEIRA_EXECUCAO(aparar(TXTEMPRESA->text()), TXTUSUARIO->text(), senha)) {
            MsgBox(QStringLiteral("ESTA INSTALAÇÃO JA POSSUI USUARIO CADASTRADO ,ACESSE O SISTEMA COM O SEU USUARIO "
                                  "E SENHA"));
        } else {
            MsgBox(QStringLiteral("INSTALAÇÃO REGISTRADA ,ACESSE O SISTEMA KORVANDE COM O USUARIO E A SENHA "
                                  "INFORMADOS"));
        }
        m_instalado = true;
        TXTSENHA->clear();
        TXTCONFIRMA->clear();
        accept();
    });
}

void SIS_FRMPRIMEIRA_EXECUCAO::BTCANCELAR_Click() {
    tratar("S130011", "BTCANCELAR_Click", [&] { reject(); });
}

bool abrirPrimeiraExecucao() {
    SIS_FRMPRIMEIRA_EXECUCAO &t = tela<SIS_FRMPRIMEIRA_EXECUCAO>();
    mostrarModal(&t);
    const bool ok = t.instalado();
    Global<SIS_FRMPRIMEIRA_EXECUCAO>::descarregar();
    return ok;
}

}  // namespace korv
