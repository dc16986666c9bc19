/*
 * Runs the first-installation wizard, one window that walks through supervisor, company, regional
 * settings and module choice. LBLPROCESSO names the current step: INICIAR, GRAVAR_EMPRESA,
 * CONFIGREG, SELINSTALA and finally CONFIGURAFORM. The advance button checks the step with
 * CONSISTE, stores what that step records, sets the next name and calls INICIAR_TELA, which
 * redraws the window from it. The ids kept in m_cus, m_funcionario and m_empresa let an abort undo
 * the rows already written. executarInstalacao opens the wizard, and after a completed run starts
 * the settings chain under the new supervisor.
 */
#include "settings/instalacao_assistente.h"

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
#include "settings/cadeia_instalacao.h"
#include "settings/instalacao_assistente_dados.h"
#include "ui/kit.h"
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

const char *const MSG_ABANDONAR =
    "DESEJA ABANDONAR A INSTALAÇÃO DO SISTEMA ,CASO ISTO OCORRA OS DADOS AQUI INFORMADOS DEVERÃO SER INFORMADOS "
    "NOVAMENTE ?";
// Shown at two moments: by executarInstalacao before the wizard opens, and by BTAVANCAR_Click when
// ACESSO records no supervisor.
const char *const MSG_JA_INSTALADO =
    "ESTA INSTALAÇÃO JA POSSUI USUARIO CADASTRADO ,ACESSE O SISTEMA COM O SEU USUARIO E SENHA";

// Zero-padded text, the time on the 24-hour clock: five past nine in the morning and seven seconds
// gives "09:05:07".
QString hojeSql() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
QString agoraSql() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

// Clearing first keeps a refill from doubling the list. Qt makes the first item added to an empty
// combo the current one, so a caller that wants another choice, or none, must set it after this
// call.
void encher(QComboBox *c, std::initializer_list<const char *> itens) {
    c->clear();
    for (const char *i : itens) c->addItem(QString::fromUtf8(i));
}

}  // namespace

// The name is the one BTCEP_Click passes to abrirTelaCep. An entry left behind would let a
// postal-code result be delivered to a destroyed window.
SIS_FRMCONFIGURACAO::~SIS_FRMCONFIGURACAO() { Receptores<ReceptorCep>::remover(QStringLiteral("CONFIGURACAO"), this); }

// LBLPROCESSO has to be set before INICIAR_TELA, which decides what to draw from it alone.
// TELA_ATUAL is what BTCEP_Click later hands on as the calling screen.
void SIS_FRMCONFIGURACAO::Form_Load() {
    tratar("S003000", "Form_Load", [&] {
        tamanhoExterno(12000, 9000);
        move(0, 0);
        TELA_ATUAL = QStringLiteral("CONFIGURAÇÃO");
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Draws the step that LBLPROCESSO already names; it does not choose the step, so callers assign
// the name first. The panels are one set shared by the steps, so a branch has to hide what the
// step before it left visible as well as show its own.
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
            // These defaults must come after CARREGAR_COMBO, because encher empties the lists and
            // would drop a choice made earlier. Each default is an item of its list, such as
            // "REAL" among the four currencies.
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
            // Reads the activity picked in the first step. That works because CARREGAR_COMBO
            // refills CMBATIVIDADE only for INICIAR, so the choice survives the steps in between.
            MOSTRAR_ATIVIDADE();
            for (QGroupBox *q : {FRAESTQVENDA, FRAFINANCEIRO, FRAFISCAL, FRAESTATISTICA, FRAESPECIAL}) {
                q->show();
                q->setEnabled(true);
            }
            // The starting choice is set each time this step is drawn: the five main areas on, the
            // four extras off. GRAVAR_INFOSISTEMA reads the boxes as the user leaves them.
            for (QCheckBox *c : {CHKESTOQUE, CHKVENDAS, CHKFINANCEIRO, CHKNOTAFISCAL, CHKESTATISTICA})
                c->setChecked(true);
            for (QCheckBox *c : {CHKBANCO, CHKCOMUNICACAO, CHKACESSORIA, CHKFOLHAPAG}) c->setChecked(false);
            FRASENHA->hide();
            FRACOFREGIONAL->hide();
            MOSTRAR_BOTOES();
            // CARREGAR_COMBO has no branch for this step, so the country, currency and language
            // chosen before stay in their boxes for the writers that run on the next advance.
            CARREGAR_COMBO();
        } else if (m == QLatin1String("CONFIGURAFORM")) {
            // The installation is recorded: the wizard leaves, and its opener
            // goes on with the general settings screen.
            m_instalado = true;
            // closeEvent asks the abort question while m_instalado is false and m_cus is not 0, so
            // the flag is set before the window is unloaded.
            descarregar();
        }
    });
}

// In the first step nothing is recorded yet, so leaving is a plain exit. From the company step on
// a supervisor exists in the database, so BTABORTAR, which undoes the records, takes the place of
// BTSAIR. CONFIGURAFORM matches neither branch and leaves the buttons as they are.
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

// Called only from the INICIAR branch of INICIAR_TELA. The supervisor's and company's names typed
// there are read again by the writers of the last step, so clearing them in a later step would
// store empty names.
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

// Fills the lists of the step in LBLPROCESSO and leaves the other steps' lists and choices alone.
// Steps without a branch here change nothing.
void SIS_FRMCONFIGURACAO::CARREGAR_COMBO() {
    tratar("S003008", "CARREGAR_COMBO", [&] {
        const QString &m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            encher(CMBATIVIDADE,
                   {"REVENDA E SERVIÇOS INFORMATICA", "LAVANDERIA", "DELIVERY", "COMERCIO GERAL", "CONFECÇAO",
                    "POSTO DE GASOLINA", "CONSULTORIO MEDICO", "CONSULTORIO DENTARIO", "ADVOGACIA", "FACTORY",
                    "LABORATORIO MEDICO", "ESCOLA EDUCAÇAO INFANTIL", "ESCRITORIO DE CONTABILIDADE", "MULTI AUTO"});
            // Undoes the automatic choice of the first item, so the list opens with no activity
            // picked.
            CMBATIVIDADE->setCurrentIndex(-1);
        } else if (m == QLatin1String("GRAVAR_EMPRESA")) {
            // Reloading the cities would lose the text in the box, so it is kept aside and put
            // back afterwards.
            const QString cidade = CMBCIDADE->currentText();
            // The korv:: prefix is needed: without it the name finds this class's own
            // CARREGAR_COMBO, which takes no arguments and hides the free function.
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

// Turns the activity's caption into the word kept in OPCOES_INSTALACAO.SISTEMA: "MULTI AUTO" gives
// "AUTO", "REVENDA E SERVIÇOS INFORMATICA" gives "REVSERVINFO". The caption must equal the table's
// text in full. When no row matches, SISTEMA keeps the value it had, and the label shows that
// value.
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

// Checks only the current step and stops at the first field that fails, so the user sees one
// message at a time. The result travels in FLAG_CONSISTE: empty means the step may go on, "VER"
// means it may not. SELINSTALA has no checks and passes.
void SIS_FRMCONFIGURACAO::CONSISTE() {
    tratar("S003013", "CONSISTE", [&] {
        FLAG_CONSISTE.clear();
        // Returns true in every case so that a check can be written as "condition && falha(...)"
        // followed by return: the message appears only when the condition holds, and the return
        // then skips the remaining checks.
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
            // Refusing an empty password here also keeps two empty boxes from passing the
            // comparison below as a match.
            if (TXTSHASUPERVISOR->text().isEmpty() &&
                falha(TXTSHASUPERVISOR, "FAVOR INFORMAR A SENHA DO SUPERVISOR !", i, atencaoA))
                return;
            // The password is typed twice and must match.
            if (TXTSHASUPERVISOR1->text() != TXTSHASUPERVISOR->text()) {
                // The wrong confirmation goes, so the next typing starts afresh.
                TXTSHASUPERVISOR1->clear();
                falha(TXTSHASUPERVISOR1, "A SENHA DIGITADA NAO CONFERE !", i, atencaoA);
                return;
            }
        } else if (m == QLatin1String("GRAVAR_EMPRESA")) {
            const auto i = Icone::Informacao;
            if (TXTNOME->text().isEmpty() && falha(TXTNOME, "FAVOR INFORMAR A EMPRESA !", i, atencaoB)) return;
            // Masked boxes are compared with textoVazio(), the text they give when nothing is
            // typed, instead of being tested with isEmpty().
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
            // The state is a label the user cannot type in; it is filled from the city or the
            // postal code. The message and the focus therefore go to the city box.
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

// Moves the wizard one step forward. m is a copy, so it still names the step being left after
// LBLPROCESSO has been given the next one.
void SIS_FRMCONFIGURACAO::BTAVANCAR_Click() {
    tratar("S003004", "BTAVANÇAR_Click", [&] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        const QString m = LBLPROCESSO;
        if (m == QLatin1String("INICIAR")) {
            // ACESSO both writes the supervisor and reports whether it did. On false m_cus has not
            // been set by it, so the wizard can unload without the abort question.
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
            // The order matters: the company row is written first, then ATUALIZAR_EMPRESA reads
            // the company data back for the report headers.
            GRAVAR_EMPRESA();
            ATUALIZAR_EMPRESA();
            INICIAR_TELA();
        } else if (m == QLatin1String("CONFIGREG")) {
            LBLPROCESSO = QStringLiteral("SELINSTALA");
            INICIAR_TELA();
        } else if (m == QLatin1String("SELINSTALA")) {
            LBLPROCESSO = QStringLiteral("CONFIGURAFORM");
            BTAVANCAR->show();
            // GRAVAR_CONFIGURACAO sets m_confGeral, which ATUALIZAR_CONFDRU then uses to read the
            // settings back. INICIAR_TELA comes last because for CONFIGURAFORM it unloads the
            // window, and the writers still take their values from its boxes.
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
        // DESFAZER_INSTALACAO has set m_cus to 0 by now, so closing the window does not ask the
        // same question again.
        descarregar();
    });
}

// The ids are zeroed only after the undo has returned. If it throws, m_cus keeps its value, and
// closeEvent still treats the installation as begun.
void SIS_FRMCONFIGURACAO::DESFAZER_INSTALACAO() {
    desfazerInstalacao(m_cus, m_funcionario, m_empresa);
    m_cus = 0;
    m_funcionario = 0;
    m_empresa = 0;
}

void SIS_FRMCONFIGURACAO::closeEvent(QCloseEvent *e) {
    // Closing the window in the middle of the steps is the abort question.
    if (!m_instalado && m_cus != 0) {
        BtAbortar_Click();
        // BtAbortar_Click returns nothing, so m_cus tells the answer: 0 means the records were
        // undone and the window may close, any other value means the user stayed or the undo did
        // not finish, and the close is refused.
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

// Example: a postal code brings a city missing from the city table, with its state. Choosing that
// same city keeps the state; choosing another missing city clears it, and CONSISTE then refuses to
// leave the step until a state is shown.
void SIS_FRMCONFIGURACAO::CMBCIDADE_Click() {
    tratar("S003006", "CMBCIDADE_Click", [&] {
        if (CMBCIDADE->currentText().isEmpty()) return;
        if (const std::optional<QString> uf = ufDaCidade(CMBCIDADE->currentText())) LBLUF->setText(*uf);
        // A city the cities do not hold has no state: the one shown belonged
        // to the city before and would be stored with this one. The state a
        // postal code gave its own city stays.
        else if (CMBCIDADE->currentText() != m_cidadeDoCep)
            LBLUF->clear();
    });
}

// The postal code written to the box comes from CEP_INFORMADO, not from r, so callers must set
// that global first. The state is set after the city, so the result's own state is what stands at
// the end. With ddd false the area code already in the box is kept.
void SIS_FRMCONFIGURACAO::preencherEndereco(const ResultadoCep &r, bool ddd) {
    TXTENDERECO->setText(r.ENDERECO);
    TXTBAIRRO->setText(r.BAIRRO);
    CMBCIDADE->setCurrentText(r.CIDADE);
    CMBREGIAO->setCurrentText(QString());
    LBLUF->setText(r.UF);
    m_cidadeDoCep = r.CIDADE;
    MSKCEP->setMaskText(CEP_INFORMADO);
    if (ddd) TXTDDD->setText(r.DDD);
}

ResultadoCep SIS_FRMCONFIGURACAO::enderecoDoCepEscolhido() {
    // The code is the one in the box: the one the postal-code screen handed
    // back or left there after its save, never a code entered before.
    CEP_INFORMADO = MSKCEP->Text();
    // The postal-code result as the postal-code screen leaves it: no
    // postal-code table is read here.
    return RESULTADO_CEP;
}

void SIS_FRMCONFIGURACAO::BTCEP_Click() {
    tratar("S003005", "BTCEP_Click", [&] {
        MODO_TELA_SALVO.clear();
        TELA_CHAMADORA = TELA_ATUAL;
        // The wizard names itself to the postal-code screen, so that a loaded
        // code comes back through MOSTRAR_CEP as well.
        abrirTelaCep(QStringLiteral("CONFIGURACAO"));
        // Any value other than "OK" counts as no choice: the address stays untouched and the focus
        // returns to the postal code.
        if (RETORNO_CEP == QLatin1String("OK")) {
            // The argument is evaluated before the call, so CEP_INFORMADO already holds the box's
            // code when preencherEndereco writes it back.
            preencherEndereco(enderecoDoCepEscolhido(), true);
            TXTNUMERO->setEnabled(true);
            TXTNUMERO->setFocus();
        } else {
            MSKCEP->setFocus();
        }
    });
}

// Takes over the address held in RESULTADO_CEP without opening the postal-code screen. Setting
// LBLPROCESSO to GRAVAR_EMPRESA makes the next advance run the company step's checks and write.
void SIS_FRMCONFIGURACAO::MSKCEP_Enter() {
    tratar("S003025", "MSKCEP_KeyPress", [&] {
        TELA_CHAMADORA = QStringLiteral("CONFIGURAÇÃO");
        CEP_INFORMADO = MSKCEP->Text();
        LBLPROCESSO = QStringLiteral("GRAVAR_EMPRESA");
        // The postal-code result as it stands: no postal-code table is read here.
        preencherEndereco(RESULTADO_CEP, true);
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->setFocus();
    });
}

// MOSTRAR_CEP takes the code from this box, so a screen handing back a code has to put it here
// before calling that method.
void SIS_FRMCONFIGURACAO::definirTextoCep(const QString &cep) { MSKCEP->setMaskText(cep); }

void SIS_FRMCONFIGURACAO::MOSTRAR_CEP() {
    tratar("S003003", "MOSTRAR_CEP", [&] {
        // False leaves the area code as it is, unlike the two other ways of filling the address,
        // which overwrite it.
        preencherEndereco(enderecoDoCepEscolhido(), false);
        // The number comes next; the focus stays where the user is.
        primeiroNaOrdem(TXTNUMERO);
    });
}

// ---- Writers ---------------------------------------------------------------------

bool SIS_FRMCONFIGURACAO::ACESSO() {
    // Declared outside the lambda because a return in there ends only the lambda. It turns true
    // after both ids are stored, so every earlier way out reports false.
    bool feito = false;
    tratar("S003015", "ACESSO", [&] {
        if (LBLPROCESSO != QLatin1String("INICIAR")) return;
        const QString nome = TXTSUPERVISOR->text();
        const QString hash = GERAR_HASH_SENHA(TXTSHASUPERVISOR->text());
        const QString hoje = hojeSql();
        const QString agora = agoraSql();
        const std::optional<SupervisorGravado> s = gravarSupervisor(nome, hash, hoje, agora);
        if (!s) return;
        m_funcionario = s->funcionario;
        // From here on a supervisor exists: a non-zero m_cus makes closing the window ask for the
        // abort, and it later becomes the user the settings chain runs under.
        m_cus = s->cus;
        feito = true;
    });
    return feito;
}

// CONSISTE has already refused empty values for the required fields. Complement, e-mail, site,
// message, CCM, SAC and HRAT are not checked and may be stored empty.
void SIS_FRMCONFIGURACAO::GRAVAR_EMPRESA() {
    tratar("S003020", "GRAVAR_EMPRESA", [&] {
        EmpresaInstalacao e;
        e.nome = TXTNOME->text();
        e.fantasia = TXTFANTASIA->text();
        e.endereco = TXTENDERECO->text();
        e.numero = TXTNUMERO->text();
        e.complemento = TXTCOMPLEMENTO->text();
        e.cidade = CMBCIDADE->currentText();
        e.uf = LBLUF->text();
        e.fone = MSKTEL->Text();
        e.fax = MSKFAX->Text();
        e.email = TXTEMAIL->text();
        e.site = TXTSITE->text();
        e.mensagem = TXTMSG->text();
        e.cnpj = MSKCNPJ->Text();
        e.ie = TXTIE->text();
        e.ccm = TXTCCM->text();
        e.sac = TXTSAC->text();
        e.hrat = TXTHRAT->text();
        e.local = CMBLOCAL->currentText();
        // Only a non-zero id is kept. A 0 leaves m_empresa as it was, so an abort is not given a
        // new company to remove.
        if (const qint64 id = gravarEmpresa(e)) m_empresa = id;
    });
}

// The regional choices were made two steps' screens earlier but are stored only here, when the
// module choice is confirmed. An abort before that point has no settings row of this wizard to
// undo.
void SIS_FRMCONFIGURACAO::GRAVAR_CONFIGURACAO() {
    tratar("S003009", "GRAVAR_CONFIGURAÇAO", [&] {
        m_confGeral = gravarConfiguracaoInstalacao(TXTSUPERVISOR->text(), CMBPAIS->currentText(),
                                                   CMBMOEDA->currentText(), CMBSIGLA->currentText(),
                                                   CMBIDIOMA->currentText(), CMBCODAREA->currentText());
    });
}

void SIS_FRMCONFIGURACAO::ATUALIZAR_EMPRESA() {
    // The firm's company data for the report headers, from the row the
    // company step recorded (or found); a failure reaches the advance
    // button's handler.
    lerDadosEmpresa();
}

void SIS_FRMCONFIGURACAO::ATUALIZAR_CONFDRU() {
    tratar("S003019", "ATUALIZAR_CONFDRU ", [&] {
        lerConfiguracaoInstalacao(m_confGeral);
    });
}

// Uses the company name typed in the first step, TXTEMPRESA, not TXTNOME from the company step.
void SIS_FRMCONFIGURACAO::GRAVAR_PARAMETROS() {
    tratar("S003018", "GRAVAR_PARAMETROS", [&] {
        gravarParametrosInstalacao(TXTEMPRESA->text());
    });
}

void SIS_FRMCONFIGURACAO::GRAVAR_INFOSISTEMA() {
    tratar("S003017", "GRAVAR_INFOSISTEMA", [&] {
        auto sn = [](QCheckBox *c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
        OpcoesInstalacao &o = OPCOES_INSTALACAO;
        // The choices go into the shared OPCOES_INSTALACAO before the call, beside the SISTEMA
        // word MOSTRAR_ATIVIDADE put there, because gravarInfoSistema does not take them as
        // arguments.
        o.ESTOQUE = sn(CHKESTOQUE);
        o.VENDAS = sn(CHKVENDAS);
        o.NOTA = sn(CHKNOTAFISCAL);
        o.FINANCEIRO = sn(CHKFINANCEIRO);
        o.ESTATISTICA = sn(CHKESTATISTICA);
        o.BANCO = sn(CHKBANCO);
        gravarInfoSistema(TXTEMPRESA->text(), TXTSUPERVISOR->text(), CMBPAIS->currentText(), CMBMOEDA->currentText(),
                          CMBIDIOMA->currentText(), m_cus);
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
    // The outcome and the supervisor's id are copied out before the window is unloaded on the next
    // lines, since t must not be used after that.
    const bool ok = t.instalado();
    const qint32 cus = t.supervisor();
    Global<SIS_FRMCONFIGURACAO>::descarregar();
    if (!ok) return false;
    // The settings chain runs under the supervisor just recorded, whose
    // password the installer has typed; the login follows it.
    const long antes = USUARIO_ATUAL;
    // USUARIO_ATUAL is borrowed for the chain only. It is put back both after a normal end and, in
    // the catch block, before an exception goes on to the caller, so the session does not keep
    // running as the supervisor.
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
