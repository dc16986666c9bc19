#include "settings/instalacao_assistente.h"

#include "address/endereco_cep.h"
#include "core/banco.h"
#include "core/combos.h"
#include "core/configuracoes.h"
#include "core/globais.h"
#include "core/texto.h"
#include "platform/dialogs.h"
#include "platform/maskedit.h"
#include "session/acesso_rotinas.h"
#include "session/login_primeira_execucao.h"
#include "session/login_versao.h"
#include "session/painel_medidas.h"
#include "settings/cadeia_instalacao.h"
#include "ui/registro_telas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
const char *const MSG_ABANDONAR =
    "DESEJA ABANDONAR A INSTALAÇÃO DO SISTEMA ,CASO ISTO OCORRA OS DADOS AQUI INFORMADOS DEVERÃO SER INFORMADOS "
    "NOVAMENTE ?";
const char *const MSG_JA_INSTALADO =
    "ESTA INSTALAÇÃO JA POSSUI USUARIO CADASTRADO ,ACESSE O SISTEMA COM O SEU USUARIO E SENHA";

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

void encher(QComboBox *c, std::initializer_list<const char *> itens) {
    c->clear();
    for (const char *i : itens) c->addItem(QString::fromUtf8(i));
}

}  // namespace

SIS_FRMCONFIGURACAO::~SIS_FRMCONFIGURACAO() { Receptores<ReceptorCep>::remover(QStringLiteral("CONFIGURACAO"), this); }

void SIS_FRMCONFIGURACAO::Form_Load() {
    tratar("S003000", "Form_Load", [&] {
        resize(painel::tw(12000), painel::tw(9000));
        move(0, 0);
        TELA_ATUAL = QStringLiteral("CONFIGURAÇÃO");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void SIS_FRMCONFIGURACAO::INICIAR_TELA() {
    tratar("S003010", "INICIAR_TELA", [&] {
        const QString &m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            CARREGAR_COMBO();
            LIMPA_CAMPOS();
            tratar("S003001", "IDENTIFICAR_FORMULARIO", [&] { LBLCFS = QStringLiteral("3"); });
            for (QWidget *w : {(QWidget *)FRAEMPRESA, (QWidget *)FRAESPECIAL, (QWidget *)FRAGESTAOEMPRESARIAL,
                               (QWidget *)FRASELINSTALA, (QWidget *)FRACOFREGIONAL})
                w->hide();
            FRASENHA->show();
            MOSTRAR_BOTOES();
        } else if (m == QLatin1String("GRAVAR_EMPRESA")) {
            LBLMSG->setText(QStringLiteral("CADASTRANDO AS INFORMAÇOES SOBRE A EMPRESA"));
            CARREGAR_COMBO();
            FRAEMPRESA->show();
            for (QWidget *w : {(QWidget *)FRAESPECIAL, (QWidget *)FRAGESTAOEMPRESARIAL, (QWidget *)FRASELINSTALA,
                               (QWidget *)FRASENHA, (QWidget *)FRACOFREGIONAL})
                w->hide();
            MOSTRAR_BOTOES();
        } else if (m == QLatin1String("CONFIGREG")) {
            LBLMSG->setText(QStringLiteral("CONFIGURANDO AS CONFIGURAÇOES REGIONAIS"));
            CARREGAR_COMBO();
            for (QWidget *w : {(QWidget *)FRAEMPRESA, (QWidget *)FRAESPECIAL, (QWidget *)FRAGESTAOEMPRESARIAL,
                               (QWidget *)FRASELINSTALA, (QWidget *)FRASENHA})
                w->hide();
            FRACOFREGIONAL->show();
            MOSTRAR_BOTOES();
            CMBIDIOMA->setCurrentText(QStringLiteral("PORTUGUES"));
            CMBMOEDA->setCurrentText(QStringLiteral("REAL"));
            CMBSIGLA->setCurrentText(QStringLiteral("R$"));
            CMBCODAREA->setCurrentText(QStringLiteral("55"));
            CMBPAIS->setCurrentText(QStringLiteral("BRASIL"));
        } else if (m == QLatin1String("SELINSTALA")) {
            LBLMSG->setText(QStringLiteral("SELECIONANDO AS OPCOES DE INSTALAÇÃO"));
            FRAEMPRESA->hide();
            FRAESPECIAL->show();
            FRASELINSTALA->show();
            MOSTRAR_ATIVIDADE();
            for (QGroupBox *q : {FRAESTQVENDA, FRAFINANCEIRO, FRAFISCAL, FRAESTATISTICA, FRAESPECIAL}) {
                q->show();
                q->setEnabled(true);
            }
            for (QCheckBox *c : {CHKESTOQUE, CHKVENDAS, CHKFINANCEIRO, CHKNOTAFISCAL, CHKESTATISTICA})
                c->setChecked(true);
            for (QCheckBox *c : {CHKBANCO, CHKCOMUNICACAO, CHKACESSORIA, CHKFOLHAPAG}) c->setChecked(false);
            FRASENHA->hide();
            FRACOFREGIONAL->hide();
            MOSTRAR_BOTOES();
            CARREGAR_COMBO();
        } else if (m == QLatin1String("CONFIGURAFORM")) {
            // The installation is recorded: the wizard leaves, and its opener
            // goes on with the general settings screen.
            m_instalado = true;
            descarregar();
        }
    });
}

void SIS_FRMCONFIGURACAO::MOSTRAR_BOTOES() {
    tratar("S003011", "MOSTRAR_BOTOES", [&] {
        if (LBLPROCESSO == QLatin1String("INICIAR")) {
            BTABORTAR->hide();
            BTSAIR->show();
            BTSAIR->setEnabled(true);
            BTAVANCAR->show();
            BTVOLTAR->hide();
        } else if (LBLPROCESSO == QLatin1String("GRAVAR_EMPRESA") || LBLPROCESSO == QLatin1String("CONFIGREG") ||
                   LBLPROCESSO == QLatin1String("SELINSTALA")) {
            BTABORTAR->show();
            BTSAIR->hide();
            BTAVANCAR->show();
            // VOLTAR is offered from the firm's step on; it has no action.
            BTVOLTAR->show();
        }
    });
}

void SIS_FRMCONFIGURACAO::LIMPA_CAMPOS() {
    tratar("S003012", "LIMPA_CAMPOS", [&] {
        TXTEMPRESA->clear();
        TXTSUPERVISOR->clear();
        TXTSHASUPERVISOR->clear();
        // The confirmation of the password is not cleared.
        MSKTEL->setMaskText(QString());
        MSKFAX->setMaskText(QString());
        MSKCNPJ->setMaskText(QString());
    });
}

void SIS_FRMCONFIGURACAO::CARREGAR_COMBO() {
    tratar("S003008", "CARREGAR_COMBO", [&] {
        const QString &m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            encher(CMBATIVIDADE,
                   {"REVENDA E SERVIÇOS INFORMATICA", "LAVANDERIA", "DELIVERY", "COMERCIO GERAL", "CONFECÇAO",
                    "POSTO DE GASOLINA", "CONSULTORIO MEDICO", "CONSULTORIO DENTARIO", "ADVOGACIA", "FACTORY",
                    "LABORATORIO MEDICO", "ESCOLA EDUCAÇAO INFANTIL", "ESCRITORIO DE CONTABILIDADE", "MULTI AUTO"});
            CMBATIVIDADE->setCurrentIndex(-1);
        } else if (m == QLatin1String("GRAVAR_EMPRESA")) {
            const QString cidade = CMBCIDADE->currentText();
            korv::CARREGAR_COMBO(CMBCIDADE, QStringLiteral("ZTR_CIDADE"), QStringLiteral("CIDADE"));
            CMBCIDADE->setCurrentText(cidade);
            encher(CMBLOCAL, {"MATRIZ", "FILIAL"});
            CMBLOCAL->setCurrentText(QStringLiteral("MATRIZ"));
        } else if (m == QLatin1String("CONFIGREG")) {
            encher(CMBPAIS, {"BRASIL", "EUA", "ITALIA", "ALEMANHA", "FRANÇA"});
            encher(CMBMOEDA, {"DOLAR COMERCIAL", "DOLAR PARALELO", "EURO", "REAL"});
            encher(CMBCODAREA, {"55"});
            encher(CMBIDIOMA, {"PORTUGUES", "INGLES", "FRANCES", "CASTELIANO", "ITALIANO"});
            encher(CMBSIGLA, {"R$", "R", "US$", "E$"});
        }
    });
}

void SIS_FRMCONFIGURACAO::MOSTRAR_ATIVIDADE() {
    tratar("S003007", "MOSTRAR_ATIVIDADE", [&] {
        static const std::pair<const char *, const char *> tabela[] = {
            {"REVENDA E SERVIÇOS INFORMATICA", "REVSERVINFO"},
            {"LAVANDERIA", "LAVANDERIA"},
            {"DELIVERY", "DELIVERY"},
            {"COMERCIO GERAL", "COMERCIO GERAL"},
            {"CONFECÇAO", "CONFECÇAO"},
            {"POSTO DE GASOLINA", "POSTO DE GASOLINA"},
            {"CONSULTORIO", "CONSULTORIO"},
            {"ADVOGACIA", "ADVOGACIA"},
            {"FACTORY", "FACTORY"},
            {"ESCOLA", "ESCOLA"},
            {"ESCRITORIO DE CONTABILIDADE", "ESCRITORIO DE CONTABILIDADE"},
            {"MULTI AUTO", "AUTO"},
        };
        const QString t = CMBATIVIDADE->currentText();
        for (const auto &[texto, palavra] : tabela)
            if (t == QString::fromUtf8(texto)) {
                OPCOES_INSTALACAO.SISTEMA = QString::fromUtf8(palavra);
                break;
            }
        LBLATIVIDADE->setText(OPCOES_INSTALACAO.SISTEMA);
        FRAGESTAOEMPRESARIAL->show();
    });
}

void SIS_FRMCONFIGURACAO::CONSISTE() {
    tratar("S003013", "CONSISTE", [&] {
        FLAG_CONSISTE.clear();
        auto falha = [&](QWidget *foco, const char *msg, Icone icone, const QString &titulo) {
            MsgBox(QString::fromUtf8(msg), Botoes::Ok, icone, titulo);
            foco->setFocus();
            FLAG_CONSISTE = QStringLiteral("VER");
            return true;
        };
        const QString atencaoA = QStringLiteral("ATENÇÂO");
        const QString atencaoB = QStringLiteral("ATENÇAO");
        const QString atencaoDoc = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");
        const QString &m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            const auto i = Icone::Exclamacao;
            if (TXTEMPRESA->text().isEmpty() && falha(TXTEMPRESA, "FAVOR INFORMAR O  NOME DA EMPRESA !", i, atencaoA))
                return;
            if (TXTSUPERVISOR->text().isEmpty() &&
                falha(TXTSUPERVISOR, "FAVOR INFORMAR O  NOME DO SUPERVISOR DA  EMPRESA !", i, atencaoA))
                return;
            if (TXTSHASUPERVISOR->text().isEmpty() &&
                falha(TXTSHASUPERVISOR, "FAVOR INFORMAR A SENHA DO SUPERVISOR !", i, atencaoA))
                return;
            // The password is typed twice and must match; it must also pass the
            // password rules the login applies to every user.
            if (TXTSHASUPERVISOR1->text() != TXTSHASUPERVISOR->text()) {
                // The wrong confirmation goes, so the next typing starts afresh.
                TXTSHASUPERVISOR1->clear();
                falha(TXTSHASUPERVISOR1, "A SENHA DIGITADA NAO CONFERE !", i, atencaoA);
                return;
            }
            QString senha = TXTSHASUPERVISOR->text();
            if (!VALIDAR_SENHA_USUARIO(2030, senha, TXTSUPERVISOR->text(), 0, 0)) {
                TXTSHASUPERVISOR->setFocus();
                FLAG_CONSISTE = QStringLiteral("VER");
            }
        } else if (m == QLatin1String("GRAVAR_EMPRESA")) {
            const auto i = Icone::Informacao;
            if (TXTNOME->text().isEmpty() && falha(TXTNOME, "FAVOR INFORMAR A EMPRESA !", i, atencaoB)) return;
            if (MSKCEP->Text() == MSKCEP->textoVazio() &&
                falha(MSKCEP, "FAVOR INFORMAR O CEP DA EMPRESA !", i, atencaoB))
                return;
            if (TXTENDERECO->text().isEmpty() &&
                falha(TXTENDERECO, "FAVOR INFORMAR O ENDEREÇO DA EMPRESA !", i, atencaoB))
                return;
            if (TXTNUMERO->text().isEmpty() &&
                falha(TXTNUMERO, "FAVOR INFORMAR  NUMERO DO ENDEREÇO DA EMPRESA !", i, atencaoB))
                return;
            if (CMBCIDADE->currentText().isEmpty() &&
                falha(CMBCIDADE, "FAVOR INFORMAR A CIDADE DA EMPRESA !", i, atencaoB))
                return;
            if (LBLUF->text().isEmpty() && falha(CMBCIDADE, "FAVOR INFORMAR A CIDADE DA EMPRESA !", i, atencaoB))
                return;
            if (TXTFANTASIA->text().isEmpty() &&
                falha(TXTFANTASIA, "FAVOR INFORMAR O NOME FANTASIA DA EMPRESA !", i, atencaoB))
                return;
            if (CMBLOCAL->currentText().isEmpty() && falha(CMBLOCAL, "FAVOR INFORMAR O LOCAL !", i, atencaoB)) return;
            if (TXTDDD->text().isEmpty() && falha(TXTDDD, "FAVOR INFORMAR O DDD !", i, atencaoB)) return;
            if (MSKTEL->Text() == MSKTEL->textoVazio() && falha(MSKTEL, "FAVOR INFORMAR O TELEFONE!", i, atencaoB))
                return;
            if (MSKFAX->Text() == MSKFAX->textoVazio() && falha(MSKFAX, "FAVOR INFORMAR O FAX !", i, atencaoB))
                return;
            if (MSKCNPJ->Text() == MSKCNPJ->textoVazio() &&
                falha(MSKCNPJ, "FAVOR INFORMAR O NÚMERO DO CNPJ !", i, atencaoDoc))
                return;
            if (TXTIE->text().isEmpty() && falha(TXTIE, "FAVOR INFORMAR O NÚMERO DA I.E !", i, atencaoDoc)) return;
        } else if (m == QLatin1String("CONFIGREG")) {
            const auto i = Icone::Exclamacao;
            if (CMBPAIS->currentText().isEmpty() && falha(CMBPAIS, "FAVOR INFORMAR O PAIS  !", i, atencaoA)) return;
            if (CMBCODAREA->currentText().isEmpty() &&
                falha(CMBCODAREA, "FAVOR INFORMAR O  CODIGO DE AREA DO PAIS !", i, atencaoA))
                return;
            if (CMBIDIOMA->currentText().isEmpty() &&
                falha(CMBIDIOMA, "FAVOR INFORMAR O IDIOMA QUE DESEJA TRABALHAR !", i, atencaoA))
                return;
            if (CMBMOEDA->currentText().isEmpty() &&
                falha(CMBMOEDA, "FAVOR INFORMAR A MOEDA PADRAO !", i, atencaoA))
                return;
            if (CMBSIGLA->currentText().isEmpty() &&
                falha(CMBSIGLA, "FAVOR INFORMAR A SIGLA DA MOEDA !", i, atencaoA))
                return;
        }
    });
}

void SIS_FRMCONFIGURACAO::BTAVANCAR_Click() {
    tratar("S003004", "BTAVANÇAR_Click", [&] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        const QString m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            if (!ACESSO()) {
                // Someone recorded a user meanwhile: this is no new installation.
                MsgBox(QString::fromUtf8(MSG_JA_INSTALADO));
                descarregar();
                return;
            }
            LBLPROCESSO = QStringLiteral("GRAVAR_EMPRESA");
            INICIAR_TELA();
        } else if (m == QLatin1String("GRAVAR_EMPRESA")) {
            LBLPROCESSO = QStringLiteral("CONFIGREG");
            GRAVAR_EMPRESA();
            INICIAR_TELA();
        } else if (m == QLatin1String("CONFIGREG")) {
            LBLPROCESSO = QStringLiteral("SELINSTALA");
            INICIAR_TELA();
        } else if (m == QLatin1String("SELINSTALA")) {
            LBLPROCESSO = QStringLiteral("CONFIGURAFORM");
            BTAVANCAR->show();
            GRAVAR_CONFIGURACAO();
            ATUALIZAR_CONFDRU();
            GRAVAR_PARAMETROS();
            GRAVAR_INFOSISTEMA();
            INICIAR_TELA();
        }
    });
}

void SIS_FRMCONFIGURACAO::BtAbortar_Click() {
    tratar("S003002", "BtAbortar_Click", [&] {
        if (MsgBox(QString::fromUtf8(MSG_ABANDONAR), Botoes::SimNao, Icone::Nenhum, QStringLiteral("Atenção")) !=
            Resposta::Sim)
            return;
        // The installation is abandoned: what its steps recorded goes, so that
        // the next start offers the wizard again instead of leaving a
        // supervisor without an installation.
        DESFAZER_INSTALACAO();
        descarregar();
    });
}

void SIS_FRMCONFIGURACAO::DESFAZER_INSTALACAO() {
    if (m_cus != 0) {
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        Transacao t(c);
        c.executar(QStringLiteral("DELETE FROM SISINI_ACESSO WHERE CUS = ?"), {m_cus});
        c.executar(QStringLiteral("DELETE FROM SIS_SRS_USUARIO WHERE CUS = ?"), {m_cus});
        c.executar(QStringLiteral("DELETE FROM SIS_RS_FUNCIONARIO WHERE CRS = ?"), {m_funcionario});
        t.confirmar();
        FECHAR_CONEXAO();
    }
    if (m_empresa != 0) {
        Conexao &c = banco(QString::fromLatin1(CONFDRU));
        c.executar(QStringLiteral("DELETE FROM %1 WHERE CRS = ?").arg(QLatin1String(TABELA_EMPRESA_CONFDRU)),
                   {m_empresa});
        FECHAR_CONEXAO();
    }
    m_cus = 0;
    m_funcionario = 0;
    m_empresa = 0;
}

void SIS_FRMCONFIGURACAO::closeEvent(QCloseEvent *e) {
    // Closing the window in the middle of the steps is the abort question.
    if (!m_instalado && m_cus != 0) {
        BtAbortar_Click();
        if (m_cus != 0) {
            e->ignore();
            return;
        }
    }
    Tela::closeEvent(e);
}

void SIS_FRMCONFIGURACAO::BTSAIR_Click() {
    tratar("S003027", "BTSAIR_Click", [&] { descarregar(); });
}

void SIS_FRMCONFIGURACAO::CMBCIDADE_Click() {
    tratar("S003006", "CMBCIDADE_Click", [&] {
        if (CMBCIDADE->currentText().isEmpty()) return;
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        TEXTO_SQL = QStringLiteral(
            "SELECT U.UF FROM ZTR_CIDADE C JOIN ZTR_UF U ON U.cUF = C.cUF WHERE C.CIDADE = ? ORDER BY C.cMun");
        Recordset rs(&c, TEXTO_SQL, {CMBCIDADE->currentText()});
        if (!rs.EOF_()) LBLUF->setText(rs.texto(QStringLiteral("UF")));
        rs.Close();
        FECHAR_CONEXAO();
    });
}

void SIS_FRMCONFIGURACAO::preencherEndereco(bool ddd) {
    // The code's address, when the postal-code table knows it: the result
    // record alone is left empty by the postal-code screen.
    if (const qint64 id = idDoCep(CEP_INFORMADO); id > 0)
        if (const auto e = lerEnderecoCep(QString::number(id))) {
            RESULTADO_CEP.ENDERECO = (e->LOGRADOURO.isEmpty() ? QString() : e->LOGRADOURO + QLatin1Char(' ')) + e->ENDERECO;
            RESULTADO_CEP.BAIRRO = e->BAIRRO;
            RESULTADO_CEP.CIDADE = e->CIDADE;
            RESULTADO_CEP.UF = e->UF;
            RESULTADO_CEP.DDD = e->DDD;
        }
    FECHAR_CONEXAO();
    TXTENDERECO->setText(RESULTADO_CEP.ENDERECO);
    TXTBAIRRO->setText(RESULTADO_CEP.BAIRRO);
    CMBCIDADE->setCurrentText(RESULTADO_CEP.CIDADE);
    CMBREGIAO->setCurrentText(QString());
    LBLUF->setText(RESULTADO_CEP.UF);
    MSKCEP->setMaskText(CEP_INFORMADO);
    if (ddd) TXTDDD->setText(RESULTADO_CEP.DDD);
}

void SIS_FRMCONFIGURACAO::BTCEP_Click() {
    tratar("S003005", "BTCEP_Click", [&] {
        MODO_TELA_SALVO.clear();
        TELA_CHAMADORA = TELA_ATUAL;
        // The wizard names itself to the postal-code screen, so that a loaded
        // code comes back through MOSTRAR_CEP as well.
        abrirTelaCep(QStringLiteral("CONFIGURACAO"));
        if (RETORNO_CEP == QLatin1String("OK")) {
            preencherEndereco(true);
            TXTNUMERO->setEnabled(true);
            TXTNUMERO->setFocus();
        } else {
            MSKCEP->setFocus();
        }
    });
}

void SIS_FRMCONFIGURACAO::MSKCEP_Enter() {
    tratar("S003025", "MSKCEP_KeyPress", [&] {
        TELA_CHAMADORA = QStringLiteral("CONFIGURAÇÃO");
        CEP_INFORMADO = MSKCEP->Text();
        LBLPROCESSO = QStringLiteral("GRAVAR_EMPRESA");
        preencherEndereco(true);
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->setFocus();
    });
}

void SIS_FRMCONFIGURACAO::definirTextoCep(const QString &cep) { MSKCEP->setMaskText(cep); }

void SIS_FRMCONFIGURACAO::MOSTRAR_CEP() {
    tratar("S003003", "MOSTRAR_CEP", [&] {
        if (CEP_INFORMADO.isEmpty()) CEP_INFORMADO = MSKCEP->Text();
        preencherEndereco(false);
    });
}

// ---- Writers ---------------------------------------------------------------------

bool SIS_FRMCONFIGURACAO::ACESSO() {
    bool feito = false;
    tratar("S003015", "ACESSO", [&] {
        if (LBLPROCESSO != QLatin1String("INICIAR")) return;
        const QString nome = TXTSUPERVISOR->text();
        const QString hash = GERAR_HASH_SENHA(TXTSHASUPERVISOR->text());
        const QString hoje = hojeSql();
        const QString agora = agoraSql();
        Conexao &c = banco(QStringLiteral("KORVANDE"));
        {
            // Stations that run the wizard at once take turns here, as they do
            // for the schema (a named lock on MariaDB; on SQLite the
            // transaction's write lock, taken at its start): the next one finds
            // the supervisor the first recorded and stops.
            TravaNomeada vez(c, QStringLiteral("korvande_instalacao:") + c.identidade());
            Transacao t(c);
            // Only an installation without users is set up here: existing
            // users are never replaced. Checked again under the turn.
            if (c.escalar(QStringLiteral("SELECT COUNT(*) FROM SISINI_ACESSO WHERE SIT_REG = 'E'")).toInt() > 0) {
                FECHAR_CONEXAO();
                return;
            }
            c.executar(QStringLiteral(
                           "INSERT INTO SIS_SRS_USUARIO (NOME, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, 856, 'E')"),
                       {nome.toUpper(), hoje, agora});
            const qint64 cus = c.ultimoId();
            c.executar(QStringLiteral("UPDATE SIS_SRS_USUARIO SET CF_CAD = ? WHERE CUS = ?"), {cus, cus});
            // The supervisor's access row: what the login reads (user, hash,
            // level 4, every module) and the wizard's own columns.
            QString colunas = QStringLiteral(
                "CUS, USUARIO, ACESSO, NA_SHA, P_PC, CF_CAD, DT_ATUA, DT_EM, HR_EM, ACESSO_SUPERVISOR, NOME_USUARIO, "
                "CF, STATUS, SIT_REG");
            QString valores = QStringLiteral("?, ?, ?, 4, 'L', ?, ?, ?, ?, ?, ?, 1, 'A', 'E'");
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
            c.executar(TEXTO_SQL, {cus, nome, hash, cus, hoje, hoje, agora, hash, nome});
            CadeiaInstalacao::anotarLinha(QStringLiteral("KORVANDE"), QStringLiteral("SISINI_ACESSO"),
                                          QStringLiteral("CUS"), cus);
            // The supervisor as employee 1.
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO SIS_RS_FUNCIONARIO (CF, NOME_FUNCIONARIO, RAZAO_SOCIAL, STATUS, IDtRS, CUS, DT_EM, "
                "HR_EM, SIT_REG) VALUES (1, ?, ?, 'A', 3, ?, ?, ?, 'E')");
            c.executar(TEXTO_SQL, {nome, nome, cus, hoje, agora});
            m_funcionario = c.ultimoId();
            t.confirmar();
            m_cus = qint32(cus);
        }
        FECHAR_CONEXAO();
        feito = true;
    });
    return feito;
}

void SIS_FRMCONFIGURACAO::GRAVAR_EMPRESA() {
    tratar("S003020", "GRAVAR_EMPRESA", [&] {
        Conexao &c = banco(QString::fromLatin1(CONFDRU));
        const QString tabela = QString::fromLatin1(TABELA_EMPRESA_CONFDRU);
        TEXTO_SQL = QStringLiteral("SELECT CRS FROM %1 WHERE CE = ?").arg(tabela);
        Recordset rs(&c, TEXTO_SQL, {CE_INSTALACAO});
        const bool existe = !rs.EOF_();
        rs.Close();
        if (!existe) {
            CONFIGURACAO_SISTEMA.EMPRESA = TXTNOME->text();
            TEXTO_SQL = QStringLiteral(
                            "INSERT INTO %1 (RAZAO_SOCIAL, EMPRESA, CE, ENDERECO, NUMERO, COMPLEMENTO, CIDADE, UF, FONE, "
                            "FAX, EMAIL, SITE, MENSAGEM, CNPJ, IE, CCM, SAC, HRAT, LOCAL, SIT_REG) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')")
                            .arg(tabela);
            c.executar(TEXTO_SQL, {TXTNOME->text(), seTiver(TXTFANTASIA->text()), CE_INSTALACAO,
                                   TXTENDERECO->text(), TXTNUMERO->text(), seTiver(TXTCOMPLEMENTO->text()),
                                   CMBCIDADE->currentText(), LBLUF->text(), MSKTEL->Text(), MSKFAX->Text(),
                                   seTiver(TXTEMAIL->text()), seTiver(TXTSITE->text()), seTiver(TXTMSG->text()),
                                   MSKCNPJ->Text(), TXTIE->text(), seTiver(TXTCCM->text()), seTiver(TXTSAC->text()),
                                   seTiver(TXTHRAT->text()), seTiver(CMBLOCAL->currentText())});
            m_empresa = c.ultimoId();
        }
        FECHAR_CONEXAO();
    });
}

void SIS_FRMCONFIGURACAO::GRAVAR_CONFIGURACAO() {
    tratar("S003009", "GRAVAR_CONFIGURAÇAO", [&] {
        Conexao &c = banco(QString::fromLatin1(CONFDRU));
        TEXTO_SQL = QStringLiteral(
            "INSERT INTO CONFDRU_GERAL (EMPRESA, SUPERVISOR, ATIVIDADE, PAIS, MOEDAPADRAO, COTMOEDAPADRAO, SIGLA, "
            "IDIOMA, CODAREA, SIT_REG) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, 'E')");
        c.executar(TEXTO_SQL, {CONFIGURACAO_SISTEMA.EMPRESA, TXTSUPERVISOR->text(), OPCOES_INSTALACAO.SISTEMA,
                               CMBPAIS->currentText(), CMBMOEDA->currentText(), CMBSIGLA->currentText(),
                               CMBIDIOMA->currentText(), CMBCODAREA->currentText()});
        CadeiaInstalacao::anotarLinha(QString::fromLatin1(CONFDRU), QStringLiteral("CONFDRU_GERAL"),
                                      QStringLiteral("ID"), c.ultimoId());
        FECHAR_CONEXAO();
    });
}

void SIS_FRMCONFIGURACAO::ATUALIZAR_CONFDRU() {
    tratar("S003019", "ATUALIZAR_CONFDRU ", [&] {
        Conexao &c = banco(QString::fromLatin1(CONFDRU));
        TEXTO_SQL = QStringLiteral(
            "SELECT EMPRESA, SUPERVISOR, PAIS, MOEDAPADRAO, SIGLA, IDIOMA, CODAREA FROM CONFDRU_GERAL ORDER BY ID");
        Recordset rs(&c, TEXTO_SQL);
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
    });
}

void SIS_FRMCONFIGURACAO::GRAVAR_PARAMETROS() {
    tratar("S003018", "GRAVAR_PARAMETROS", [&] {
        Conexao &c = banco(QString::fromLatin1(CONFDRU));
        c.executar(QStringLiteral("INSERT INTO KORVANDE_PARAMETROS (EMPRESA) VALUES (?)"), {TXTEMPRESA->text()});
        CadeiaInstalacao::anotarLinha(QString::fromLatin1(CONFDRU), QStringLiteral("KORVANDE_PARAMETROS"),
                                      QStringLiteral("ID"), c.ultimoId());
        FECHAR_CONEXAO();
    });
}

void SIS_FRMCONFIGURACAO::GRAVAR_INFOSISTEMA() {
    tratar("S003017", "GRAVAR_INFOSISTEMA", [&] {
        auto sn = [](QCheckBox *c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
        OpcoesInstalacao &o = OPCOES_INSTALACAO;
        o.ESTOQUE = sn(CHKESTOQUE);
        o.VENDAS = sn(CHKVENDAS);
        o.NOTA = sn(CHKNOTAFISCAL);
        o.FINANCEIRO = sn(CHKFINANCEIRO);
        o.ESTATISTICA = sn(CHKESTATISTICA);
        o.BANCO = sn(CHKBANCO);
        // The session date when the panel has set one, else today.
        const QString data = DATA_SISTEMA_SQL.isEmpty() ? hojeSql() : DATA_SISTEMA_SQL;
        const QString agora = agoraSql();
        qint64 cRSS = 0;
        {
            // The registered firm and the installation record where the panel
            // reads them (the record joined with the firm by its cRSS).
            Conexao &c = banco(QStringLiteral("KORVANDE"));
            Transacao t(c);
            const QVariant pais = CMBPAIS->currentText() == QLatin1String("EUA")
                                      ? codigoPorNome(c, "ZTR_PAIS", "cPAIS", "PAIS", QStringLiteral("ESTADOS UNIDOS"))
                                      : codigoPorNome(c, "ZTR_PAIS", "cPAIS", "PAIS", CMBPAIS->currentText());
            const QVariant moeda = codigoPorNome(c, "ZTR_MOEDA", "cMOEDA", "MOEDA", CMBMOEDA->currentText());
            const QVariant idioma = codigoPorNome(c, "ZTR_IDIOMA", "cIDIOMA", "IDIOMA", CMBIDIOMA->currentText());
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO KORVANDE_REGCLI (CE, EMPRESA, SUPERVISOR, cPAIS, cMO, cIDIOMA, DT_EM, HR_EM, SIT_REG) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')");
            c.executar(TEXTO_SQL, {QString::number(CE_INSTALACAO), TXTEMPRESA->text(), TXTSUPERVISOR->text(), pais,
                                   moeda, idioma, data, agora});
            cRSS = c.ultimoId();
            c.executar(QStringLiteral("DELETE FROM KORVANDE_INFOSISTEMA"));
            TEXTO_SQL = QStringLiteral(
                "INSERT INTO KORVANDE_INFOSISTEMA (cRSS, REDE, SIT_MESGER, DT_ULTIMA, DT, VERSAO_SIS, VERSAO_BD, "
                "VERSAO_RPT, ESTOQUE, VENDAS, NOTA, FINANCEIRO, ESTATISTICA, BANCO, SISTEMA, SIT_REG) "
                "VALUES (?, 'N', 'N', ?, ?, '6.0', '2.0', '2.5', ?, ?, ?, ?, ?, ?, ?, 'E')");
            c.executar(TEXTO_SQL, {cRSS, data, data, seTiver(o.ESTOQUE), seTiver(o.VENDAS), seTiver(o.NOTA),
                                   seTiver(o.FINANCEIRO), seTiver(o.ESTATISTICA), seTiver(o.BANCO), o.SISTEMA});
            t.confirmar();
            FECHAR_CONEXAO();
        }
        {
            // The general settings rows of this installation get its code.
            Conexao &c = banco(QString::fromLatin1(CONFDRU));
            c.executar(QStringLiteral("UPDATE CONFDRU_GERAL SET cRSS = ? WHERE cRSS IS NULL"), {cRSS});
            FECHAR_CONEXAO();
        }
        // The installation's security row, which the login reads.
        CRIAR_LINHA_SEGURANCA(qint32(cRSS));
        {
            // The module's version row, when the catalogue has none yet, so the
            // login's version check finds the running version.
            const Versao v = versaoPrograma();
            Conexao &d = banco(QStringLiteral("KORVANDE_DOC"));
            Transacao t(d);
            if (!d.escalar(QStringLiteral(
                               "SELECT CMS FROM korvande18_modulo_atversao WHERE SIT_REG = 'E' AND CMS = 1"))
                     .isValid())
                d.executar(QStringLiteral("INSERT INTO korvande18_modulo_atversao (CMS, MAIOR, MENOR, REV, CF_ATUA, "
                                          "DT_ATUA, HR_ATUA, SIT_REG) VALUES (1, ?, ?, ?, ?, ?, ?, 'E')"),
                           {v.maior, v.menor, v.rev, m_cus, hojeSql(), agora});
            t.confirmar();
            FECHAR_CONEXAO();
        }
    });
}

// ---- The opener --------------------------------------------------------------------

bool executarInstalacao() {
    if (existeUsuarioAtivo()) {
        // Not a new installation: the wizard never runs over existing users.
        MsgBox(QString::fromUtf8(MSG_JA_INSTALADO));
        return false;
    }
    CadeiaInstalacao::limparLinhas();
    SIS_FRMCONFIGURACAO &t = tela<SIS_FRMCONFIGURACAO>();
    mostrarModal(&t);
    const bool ok = t.instalado();
    const qint32 cus = t.supervisor();
    Global<SIS_FRMCONFIGURACAO>::descarregar();
    if (!ok) return false;
    // The settings chain runs under the supervisor just recorded, whose
    // password the installer has typed; the login follows it.
    const long antes = USUARIO_ATUAL;
    USUARIO_ATUAL = cus;
    try {
        CadeiaInstalacao::iniciar();
    } catch (...) {
        USUARIO_ATUAL = antes;
        throw;
    }
    USUARIO_ATUAL = antes;
    return true;
}

}  // namespace korv
