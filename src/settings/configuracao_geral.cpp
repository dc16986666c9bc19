/*
 * Builds the general configuration page and moves its settings between the CONFDRU database and
 * the controls. LBLPROCESSO holds the current mode, and the handlers set it before INICIAR_TELA
 * brings the screen to that mode. MOSTRAR_DADOS fills the controls and keeps in m_lida the row as
 * read and as shown; GRAVAR_CONFIGURACAO later passes it on with the values of the screen, so that
 * only real changes are written. CONSISTE and GRAVAR_CONFIGURACAO signal a stop by setting
 * FLAG_CONSISTE to "VER", which BTAPLICAR_Click and BTAVANCAR_Click test after each step.
 */
#include "settings/configuracao_geral.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "platform/tabstrip.h"
#include "session/acesso_supervisor.h"
#include "settings/cadeia_instalacao.h"
#include "settings/configuracao_geral_dados.h"
#include "ui/gravar_alteracao.h"
#include "ui/kit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv {

namespace {

const char *const BOTOES_GERAL[6] = {"BTAVANCAR", "BTALTERAR", "BTSAIR", "BTABORTAR", "BTCancel", "BTAPLICAR"};

// The profile and the button array are constants of the namespace, so they outlive each page whose
// base constructor receives them. The designated names must stay in the order in which the struct
// declares them.
const PerfilPagina PERFIL_GERAL = {.classe = "SIS_FRMCONFGERAL", .titulo = "CONFIGURAÇÃO GERAL",
                                   .tituloDados = "PAINEL DE CONTROLE-GERAL",
                                   .primeiraLinha = "1-PERMITE CONFIGURAR DADOS FISCAIS DA EMPRESA",
                                   .pseAlterar = "1870", .codigoSair = "S104012", .rotinaSair = "BTSAIR_Click",
                                   .codigoAbortar = "S104019", .codigoCmbsel = "S104018",
                                   .ordemBotoes = BOTOES_GERAL};

// Returns the pointer it was given with its own type, so creating, naming and assigning a control
// fit in one expression without a cast. The name is read as Latin-1, so keep it to plain letters.
template <class W>
W *nomeado(W *w, const char *nome) {
    w->setObjectName(QLatin1String(nome));
    return w;
}

}  // namespace

// TABGERAL, BTALTERAR and BTAPLICAR are used here but not created, so the base constructor has to
// provide them. Many controls are made without a parent and depend on the frame, layout or tab
// that receives them to get one. Form_Load comes last because it fills controls made above.
SIS_FRMCONFGERAL::SIS_FRMCONFGERAL() : PaginaConfiguracao(PERFIL_GERAL) {

    // Tab 0 "GERAL": the register frame and the philosophy tabs.
    TABREG = nomeado(new TabStrip(TABGERAL), "TABREG");
    FRAGERAL = nomeado(new QWidget, "FRAGERAL");
    {
        auto *g = new QGridLayout(FRAGERAL);
        CHKRME = nomeado(new QCheckBox(QStringLiteral("ATIVAR PROTOCOLO RME")), "CHKRME");
        CHKRMR = nomeado(new QCheckBox(QStringLiteral("ATIVAR PROTOCOLO RMR")), "CHKRMR");
        CHKSSEG = nomeado(new QCheckBox(QStringLiteral("ATIVAR SISTEMA DE SEGURANÇA")), "CHKSSEG");
        OPTLOCAL = nomeado(new QRadioButton(QStringLiteral("SISTEMA LOCAL")), "OPTLOCAL");
        OPTREDE = nomeado(new QRadioButton(QStringLiteral("SISTEMA EM REDE")), "OPTREDE");
        OPTFILIALS = nomeado(new QRadioButton(QStringLiteral("EMPRESA NÃO POSSUI FILIAIS")), "OPTFILIALS");
        OPTFILIALN = nomeado(new QRadioButton(QStringLiteral("EMPRESA POSSUI FILIAIS")), "OPTFILIALN");
        LBLREGISTRO = nomeado(new QLabel, "LBLREGISTRO");
        LBLSISTEMA = nomeado(new QLabel, "LBLSISTEMA");
        LBLBANCO = nomeado(new QLabel, "LBLBANCO");
        // These starting states are more than decoration: when no row is found, or a column holds
        // neither of the values that MOSTRAR_DADOS knows, the three boxes keep what is set here.
        for (QCheckBox *c : {CHKRME, CHKRMR, CHKSSEG}) c->setChecked(true);
        OPTLOCAL->setChecked(true);
        OPTFILIALS->setChecked(true);
        // The frame helper is given widgets, so the caption and its value are first wrapped in a
        // plain widget with no margins of its own.
        auto *registro = new QWidget;
        auto *hr = new QHBoxLayout(registro);
        hr->setContentsMargins(0, 0, 0, 0);
        hr->addWidget(new QLabel(QStringLiteral("REGISTRADO PARA:")));
        hr->addWidget(LBLREGISTRO, 1);
        auto *versoes = new QWidget;
        auto *gv = new QGridLayout(versoes);
        gv->setContentsMargins(0, 0, 0, 0);
        gv->addWidget(new QLabel(QStringLiteral("VERSÃO DO SISTEMA :")), 0, 0);
        gv->addWidget(LBLSISTEMA, 0, 1);
        gv->addWidget(new QLabel(QStringLiteral("VERSÃO BANCO DADOS:")), 1, 0);
        gv->addWidget(LBLBANCO, 1, 1);
        g->addWidget(kit::quadroCom(FRAGERAL, nullptr, QStringLiteral("PROTOCOLOS SISTEMA"), {CHKRME, CHKRMR}), 0, 0);
        g->addWidget(kit::quadroCom(FRAGERAL, nullptr, QStringLiteral("SEGURANÇA"), {CHKSSEG}), 0, 1);
        auto *rede = kit::quadroCom(FRAGERAL, nullptr, QStringLiteral("REDE"), {OPTLOCAL, OPTREDE});
        auto *tipo = kit::quadroCom(FRAGERAL, nullptr, QStringLiteral("TIPO DE EMPRESA"), {OPTFILIALS, OPTFILIALN});
        g->addWidget(rede, 1, 0);
        g->addWidget(tipo, 1, 1);
        g->addWidget(kit::quadroCom(FRAGERAL, nullptr, QStringLiteral("REGISTRO"), {registro}), 2, 0, 1, 2);
        g->addWidget(kit::quadroCom(FRAGERAL, nullptr, QStringLiteral("SISTEMA"), {versoes}), 3, 0, 1, 2);
        // Row 4 is empty and takes the spare height, which keeps the frames at the top.
        g->setRowStretch(4, 1);
    }
    TABREG->addTab(FRAGERAL, QStringLiteral("REGISTRO"));
    TABFILOSOFIA = nomeado(new TabStrip, "TABFILOSOFIA");
    {
        auto *fiscal = nomeado(new QWidget, "FRAFISCAL");
        auto *g = new QGridLayout(fiscal);
        CMBFLENTRADA = nomeado(new QComboBox(fiscal), "CMBFLENTRADA");
        CMBFLSAIDA = nomeado(new QComboBox(fiscal), "CMBFLSAIDA");
        g->addWidget(new QLabel(QStringLiteral("FILOSOFIA FISCAL ENTRADA :"), fiscal), 0, 0);
        g->addWidget(CMBFLENTRADA, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("FILOSOFIA FISCAL SAIDA :"), fiscal), 1, 0);
        g->addWidget(CMBFLSAIDA, 1, 1);
        g->setRowStretch(2, 1);
        TABFILOSOFIA->addTab(fiscal, QStringLiteral("FISCAL"));
        TABFILOSOFIA->addTab(new QWidget, QStringLiteral("ATENDIMENTO"));
        TABFILOSOFIA->addTab(new QWidget, QStringLiteral("ESTOQUE"));
    }
    TABREG->addTab(TABFILOSOFIA, QStringLiteral("FILOSOFIA"));
    TABREG->addTab(new QWidget, QStringLiteral("OUTROS"));
    // The strips are nested: TABFILOSOFIA is a tab of TABREG, which in turn is the first tab of
    // TABGERAL. The order of the addTab calls fixes the indexes, here 0 for "GERAL".
    TABGERAL->addTab(TABREG, QStringLiteral("GERAL"));
    // Tab 1 "TELA INICIO".
    FRAINICIO = nomeado(new QWidget, "FRAINICIO");
    {
        auto *v = new QVBoxLayout(FRAINICIO);
        OPTMENSAGERS = nomeado(new QRadioButton(QStringLiteral("SIM")), "OPTMENSAGERS");
        OPTMENSAGERN = nomeado(new QRadioButton(QStringLiteral("NÃO")), "OPTMENSAGERN");
        TXTMENSAGER = nomeado(new QLineEdit, "TXTMENSAGER");
        TXTMENSAGER->setMaxLength(255);
        // The message starts switched on with an empty text, a state that CONSISTE refuses until a
        // message is typed or the option is turned off.
        OPTMENSAGERS->setChecked(true);
        auto *msg = new QGroupBox(QStringLiteral("MENSAGEM DE PROPAGANDA"), FRAINICIO);
        auto *hm = new QHBoxLayout(msg);
        hm->addWidget(OPTMENSAGERS);
        hm->addWidget(OPTMENSAGERN);
        hm->addWidget(TXTMENSAGER, 1);
        v->addWidget(msg);
        auto *conf = new QGroupBox(QStringLiteral("CONFIGURAÇÃO"), FRAINICIO);
        auto *vc = new QVBoxLayout(conf);
        for (const char *t : {"HABILITA  AGENDA DE COMPROMISSO ", "HABILITA RELATORIO DE CONTAS A PAGAR",
                              "HABILITA RELATORIO DAS RECEITAS DIARIAS", "HABILITA RELATORIO DE VENDAS ",
                              "HABILITA LEITURA DE MENSAGEM ", "HABILITA  CORREIO INTERNO ", "HABILITA  INTERNET"})
            vc->addWidget(new QCheckBox(QString::fromUtf8(t), conf));
        v->addWidget(conf);
        v->addStretch(1);
    }
    TABGERAL->addTab(FRAINICIO, QStringLiteral("TELA INICIO"));
    // Tab 2 "OUTROS".
    FRAOUTROS = nomeado(new QWidget, "FRAOUTROS");
    {
        auto *v = new QVBoxLayout(FRAOUTROS);
        // A label, so the user cannot edit the activity; valoresDaTela reads back the text that
        // MOSTRAR_DADOS placed in it.
        LBLATIVIDADE = nomeado(new QLabel, "LBLATIVIDADE");
        v->addWidget(kit::quadroCom(FRAOUTROS, nullptr, QStringLiteral("ATIVIDADE DA EMPRESA"), {LBLATIVIDADE}));
        CHKINFOSERV = nomeado(new QCheckBox(QStringLiteral("GERAR DADOS DE INFORMAÇÃO DO SISTEMA-INFOSERVICE")),
                              "CHKINFOSERV");
        v->addWidget(kit::quadroCom(FRAOUTROS, "FRASUPERVISOR", QString(), {CHKINFOSERV}));
        auto *tecnico = nomeado(new QGroupBox(FRAOUTROS), "FRATECNICO");
        auto *g = new QGridLayout(tecnico);
        TXTQTDE_OS = nomeado(new QLineEdit(tecnico), "TXTQTDE_OS");
        CHKCSTE_QTDE = nomeado(
            new QCheckBox(QStringLiteral("CONSISTE A QTDE DE ITEMS(ORDEM DE SERVIÇO) EM ABERTOS NO SISTEMA"), tecnico),
            "CHKCSTE_QTDE");
        CHKCSTE_DIA = nomeado(
            new QCheckBox(QStringLiteral("CONSISTE SE NÃO TEM SERVIÇO DO DIA ANTERIOR PARADO "), tecnico), "CHKCSTE_DIA");
        CHKCSTE_TEMPO = nomeado(new QCheckBox(QStringLiteral("CONSISTE TEMPO DE LANÇAMENTO TÉCNICO"), tecnico),
                                "CHKCSTE_TEMPO");
        CMBHORATECNICA = nomeado(new QComboBox(tecnico), "CMBHORATECNICA");
        TXTVLHORATECNICA = nomeado(new QLineEdit(tecnico), "TXTVLHORATECNICA");
        g->addWidget(new QLabel(QStringLiteral("QTDE DE OS"), tecnico), 0, 0);
        g->addWidget(TXTQTDE_OS, 0, 1);
        g->addWidget(CHKCSTE_QTDE, 1, 0, 1, 2);
        g->addWidget(CHKCSTE_DIA, 2, 0, 1, 2);
        g->addWidget(CHKCSTE_TEMPO, 3, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("HORA TECNICA"), tecnico), 4, 0);
        g->addWidget(CMBHORATECNICA, 4, 1);
        g->addWidget(new QLabel(QStringLiteral("VALOR DA HORA TECNICA"), tecnico), 5, 0);
        g->addWidget(TXTVLHORATECNICA, 5, 1);
        v->addWidget(tecnico);
        v->addStretch(1);
    }
    TABGERAL->addTab(FRAOUTROS, QStringLiteral("OUTROS"));

    // Each pair of options is one choice.
    for (auto [a, b] : {std::pair{OPTLOCAL, OPTREDE}, std::pair{OPTFILIALS, OPTFILIALN},
                        std::pair{OPTMENSAGERS, OPTMENSAGERN}}) {
        // Radio buttons exclude each other by default only within the same parent. An explicit
        // group keeps each pair to one choice wherever its buttons are placed; the page owns the
        // groups.
        auto *grupoOpcoes = new QButtonGroup(this);
        grupoOpcoes->addButton(a);
        grupoOpcoes->addButton(b);
    }

    connect(BTALTERAR, &QPushButton::clicked, this, [this] { BtAlterar_Click(); });
    connect(BTAPLICAR, &QPushButton::clicked, this, [this] { BTAPLICAR_Click(); });
    // clicked reacts to the user and not to setChecked, so loading a row does not run these two
    // handlers or move the focus. That is why MOSTRAR_DADOS sets the visibility of TXTMENSAGER
    // itself.
    connect(OPTMENSAGERS, &QRadioButton::clicked, this, [this] { OPTMENSAGERS_Click(); });
    connect(OPTMENSAGERN, &QRadioButton::clicked, this, [this] { OPTMENSAGERN_Click(); });
    Form_Load();
}

void SIS_FRMCONFGERAL::Form_Load() {
    tratar("S104000", "Form_Load", [&] {
        LBLFORMULARIO = QStringLiteral("CONFIG_GERAL");
        // This text is also the key by which the row is found, saved and passed to
        // ATUALIZAR_CONSFAT, so it has to be set before abrirNoModo starts the work of the page.
        LBLREGISTRO->setText(CONFIGURACAO_SISTEMA.EMPRESA);
        TELA_PRONTA = QStringLiteral("NAO");
        abrirNoModo();
    });
}

// The list is loaded in the two modes "SEL" and "REPARAR"; in the others it stays as it was,
// together with the user's choice. Clearing first keeps a second load from doubling the items.
void SIS_FRMCONFGERAL::CARREGAR_COMBO() {
    if (LBLPROCESSO != QLatin1String("SEL") && LBLPROCESSO != QLatin1String("REPARAR")) return;
    CMBFLENTRADA->clear();
    CMBFLENTRADA->addItems({QStringLiteral("BASICA"), QStringLiteral("NORMAL"), QStringLiteral("AVANÇADA")});
}

// Finds the company's row, records it in m_lida, sets the controls from it and finally reads the
// controls back. The last step must follow the others, because it records what the finished screen
// says.
void SIS_FRMCONFGERAL::MOSTRAR_DADOS() {
    tratar("S104013", "MOSTRAR_DADOS", [&] {
        Conexao &c = banco(QStringLiteral("CONFDRU"));
        const qint64 id = linhaDaEmpresa(c, LBLREGISTRO->text());
        const ConfGeralLida r = lerConfGeral(c, id);
        // The row as shown: a save writes only what differs from it.
        m_lida = {QStringLiteral("CONFDRU_GERAL"), {QStringLiteral("ID")}, {id}, {}};
        // m_lida has just been replaced, so nothing of an earlier row remains. Without a row it
        // keeps the table and the id but no column values, and the controls stay untouched.
        if (r.achada) m_lida.lerDe(r.registro);
        if (r.achada) {
            // Moves a box only for a value it knows: "S" checks it and the given letter unchecks
            // it. Anything else, such as an empty column, leaves the box as it is. The off letter
            // is a parameter because ACESSO_GERAL uses "L" where the others use "N".
            auto caixa = [&](const QString &v, QCheckBox *chk, const char *desligado) {
                if (v == QLatin1String(desligado)) chk->setChecked(false);
                else if (v == QLatin1String("S")) chk->setChecked(true);
            };
            caixa(r.acessoGeral, CHKSSEG, "L");
            caixa(r.rme, CHKRME, "N");
            caixa(r.rmr, CHKRMR, "N");
            (r.rede == QLatin1String("N") ? OPTLOCAL : OPTREDE)->setChecked(true);
            if (!r.atividade.isEmpty()) LBLATIVIDADE->setText(r.atividade);
            // Only "N" turns the message off; an empty column counts as on. The text field follows
            // the option here because setting the radio button from code does not run its click
            // handler.
            const bool semMensagem = r.sitMesger == QLatin1String("N");
            (semMensagem ? OPTMENSAGERN : OPTMENSAGERS)->setChecked(true);
            TXTMENSAGER->setVisible(!semMensagem);
            // Without a stored message the field keeps its present text instead of being cleared.
            if (r.mensager) TXTMENSAGER->setText(*r.mensager);
            (r.tipoE == QLatin1String("S") ? OPTFILIALS : OPTFILIALN)->setChecked(true);
            // What the controls give for the row as shown: the user's changes are what differs from it.
            const QMap<QString, QVariant> mostrados = valoresDaTela();
            // A control can show something other than what the column holds. With an empty REDE,
            // for instance, OPTREDE is selected and valoresDaTela gives "S"; recording "S" as
            // shown means that an untouched option does not count as a change by the user.
            for (auto it = mostrados.cbegin(); it != mostrados.cend(); ++it) m_lida.mostrados.insert(it.key(), it.value());
        }
        FECHAR_CONEXAO();
    });
}

void SIS_FRMCONFGERAL::MOSTRAR_OBJETOS() {
    MOSTRAR_BOTOES();
    objetosDoModo({FRAGERAL, FRAINICIO, FRAOUTROS});
}

void SIS_FRMCONFGERAL::MOSTRAR_BOTOES() {
    tratar("S104007", "MOSTRAR_BOTOES", [&] { botoesDoModo(); });
}

// The flag is cleared first, otherwise a "VER" left by an earlier attempt would block the next
// one. The only rule is that a message switched on needs a text; on failure the focus goes to the
// field to be filled.
void SIS_FRMCONFGERAL::CONSISTE() {
    tratar("S104011", "CONSISTE", [&] {
        FLAG_CONSISTE.clear();
        if (OPTMENSAGERS->isChecked() && TXTMENSAGER->text().isEmpty()) {
            MsgBox(QStringLiteral("FAVOR INFORMAR A MENSAGEM!"), Botoes::Ok, Icone::Exclamacao,
                   QStringLiteral("ATENÇÂO"));
            focarCampo(TXTMENSAGER);
            FLAG_CONSISTE = QStringLiteral("VER");
        }
    });
}

// What the controls give the row's columns; ATIVIDADE and MENSAGER keep
// their value when the screen has none to give (they are left out).
QMap<QString, QVariant> SIS_FRMCONFGERAL::valoresDaTela() const {
    const bool mensagem = OPTMENSAGERS->isChecked();
    auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    // These codes must mirror the readings in MOSTRAR_DADOS, as the same function supplies the
    // values shown and the values to save. ACESSO_GERAL has "L" for off and so does not go through
    // sn. REDE is "N" for a local system, hence the negation, and TIPO_E is "S" when the company
    // has no branches. Security on, local system and no branches give "S", "N" and "S".
    QMap<QString, QVariant> v{{QStringLiteral("ACESSO_GERAL"), CHKSSEG->isChecked() ? QStringLiteral("S") : QStringLiteral("L")},
                              {QStringLiteral("RME"), sn(CHKRME->isChecked())},
                              {QStringLiteral("RMR"), sn(CHKRMR->isChecked())},
                              {QStringLiteral("REDE"), sn(!OPTLOCAL->isChecked())},
                              {QStringLiteral("SIT_MESGER"), sn(mensagem)},
                              {QStringLiteral("TIPO_E"), sn(OPTFILIALS->isChecked())}};
    if (!LBLATIVIDADE->text().isEmpty()) v.insert(QStringLiteral("ATIVIDADE"), LBLATIVIDADE->text());
    // Switching the message off leaves the column out instead of emptying it, so the stored text
    // is still there when the option is turned on again.
    if (mensagem && !TXTMENSAGER->text().isEmpty()) v.insert(QStringLiteral("MENSAGER"), TXTMENSAGER->text());
    return v;
}

// Asks for the supervisor before anything is read or written, and a refusal sets the flag so that
// the calling button stops. It then collects the screen's values and writes them; if the write is
// not carried out, the screen is loaded again with the row as it now stands.
void SIS_FRMCONFGERAL::GRAVAR_CONFIGURACAO() {
    tratar("S104002", "GRAVAR_CONFIGURACAO", [&] {
        // Security settings are changed by the supervisor only.
        if (!exigirSupervisor()) {
            FLAG_CONSISTE = QStringLiteral("VER");
            return;
        }
        const bool mensagem = OPTMENSAGERS->isChecked();
        const QString sitMesger = mensagem ? QStringLiteral("S") : QStringLiteral("N");
        // An empty activity or message becomes null here, while valoresDaTela leaves such a column
        // out of its map. Both forms are passed to gravarConfGeral.
        const QVariant atividade = LBLATIVIDADE->text().isEmpty() ? QVariant() : QVariant(LBLATIVIDADE->text());
        const QVariant texto =
            mensagem && !TXTMENSAGER->text().isEmpty() ? QVariant(TXTMENSAGER->text()) : QVariant();
        // The values go by position: ACESSO_GERAL, RME, RMR, REDE, SIT_MESGER, TIPO_E. The letters
        // repeat those of valoresDaTela, so a change of code has to be made in both places.
        const QVariantList valores{CHKSSEG->isChecked() ? QStringLiteral("S") : QStringLiteral("L"),
                                   CHKRME->isChecked() ? QStringLiteral("S") : QStringLiteral("N"),
                                   CHKRMR->isChecked() ? QStringLiteral("S") : QStringLiteral("N"),
                                   OPTLOCAL->isChecked() ? QStringLiteral("N") : QStringLiteral("S"),
                                   sitMesger,
                                   OPTFILIALS->isChecked() ? QStringLiteral("S") : QStringLiteral("N")};
        Conexao &c = banco(QStringLiteral("CONFDRU"));
        const bool feito = gravarOuRecarregar(
            [&] { gravarConfGeral(c, LBLREGISTRO->text(), valores, atividade, texto, valoresDaTela(), m_lida); },
            [&] {
                // Shown again as it now stands: an alteration as chosen, the installation run in its own mode.
                if (LBLPROCESSO == QLatin1String("ALTERAR")) LBLPROCESSO = QStringLiteral("SEL");
                INICIAR_TELA();
            });
        FECHAR_CONEXAO();
        // The copy in memory changes only after a completed write, so the running program does not
        // show a setting that the database lacks.
        if (feito) CONFIGURACAO_SISTEMA.SIT_MESGER = sitMesger;
    });
}

// The index is ignored: whichever operation is picked, the screen opens in mode "SEL". The mode is
// set first because the screen is brought up according to it.
void SIS_FRMCONFGERAL::aoEscolherOperacao(qint32) {
    tratar("S104018", "CMBSEL_Click", [&] {
        LBLPROCESSO = QStringLiteral("SEL");
        INICIAR_TELA();
    });
}

// Changes only the mode and starts the screen again; nothing is saved at this point.
void SIS_FRMCONFGERAL::BtAlterar_Click() {
    tratar("S104021", "BtAlterar_Click", [&] {
        LBLPROCESSO = QStringLiteral("ALTERAR");
        INICIAR_TELA();
    });
}

// Checks, saves, updates and then restarts the screen, in that order. Each test of the flag ends
// the sequence, so a missing message or a refused supervisor leaves the mode and the typed values
// as they are.
void SIS_FRMCONFGERAL::BTAPLICAR_Click() {
    tratar("S104004", "BTAPLICAR_Click", [&] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        GRAVAR_CONFIGURACAO();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        // The inner tratar has its own code and name, so an error in this step is reported as
        // ATUALIZAR_CONSFAT and not as the button.
        tratar("S104014", "ATUALIZAR_CONSFAT", [&] { ATUALIZAR_CONSFAT(LBLREGISTRO->text()); });
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

// Runs the same check and save as BTAPLICAR_Click, but then goes on to the next step of the
// installation instead of restarting this screen, and does not call ATUALIZAR_CONSFAT.
void SIS_FRMCONFGERAL::BTAVANCAR_Click() {
    tratar("S104005", "BTAVANÇAR_Click", [&] {
        CONSISTE();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        GRAVAR_CONFIGURACAO();
        if (FLAG_CONSISTE == QLatin1String("VER")) return;
        // The state of the security box is handed on while the page still exists; descarregar
        // comes last because nothing here may touch the controls after it.
        CadeiaInstalacao::avancar(1, CHKSSEG->isChecked());
        descarregar();
    });
}

// Shows the field and puts the cursor in it, since CONSISTE will now demand a text.
void SIS_FRMCONFGERAL::OPTMENSAGERS_Click() {
    tratar("S104016", "OPTMENSAGERS_Click", [&] {
        TXTMENSAGER->show();
        TXTMENSAGER->setFocus();
    });
}

// Only hides the field. The typed text stays in it and reappears if the user returns to the other
// option, and a save in the meantime does not take it from the screen.
void SIS_FRMCONFGERAL::OPTMENSAGERN_Click() {
    tratar("S104015", "OPTMENSAGERN_Click ", [&] { TXTMENSAGER->hide(); });
}

}  // namespace korv
