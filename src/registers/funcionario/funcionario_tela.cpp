// The employee register: the shared legal-entity screen for persons only,
// with the employee's work documents on the data page, the dismissal page
// and the dismissal, which also ends the employee's system users.
#include "registers/funcionario/funcionario.h"

#include "core/banco.h"
#include "core/globais.h"
#include "platform/dialogs.h"
#include "registers/common/campo_data.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"
#include "ui/kit.h"

#include <QBoxLayout>
#include <QDate>

namespace korv {

namespace {

// The pages after the shared three: the contract, the other information
// (never offered) and the dismissal.
const int ABA_CONTRATO = 3, ABA_OUTRAS = 4, ABA_DESLIGAMENTO = 5;

}  // namespace

SIS_FRMCADASTRO_FUNCIONARIO::SIS_FRMCADASTRO_FUNCIONARIO() : TelaEntidade(perfilFuncionario()) {
    // Work documents and profession on the data page, below the identity;
    // the birth date is typed with them (the contract page is off in the
    // include).
    TXTCPROF = kit::caixa(FRACLIENTE, "TXTCPROF", {.maximo = 20});
    TXTPIS = kit::caixa(FRACLIENTE, "TXTPIS", {.maximo = 20});
    MSKDTADM = kit::mascara(FRACLIENTE, "MSKDTADM", {.mascara = QStringLiteral("##/##/####")});
    CMBPROFISSAO = new QComboBox(FRACLIENTE);
    CMBPROFISSAO->setObjectName(QStringLiteral("CMBPROFISSAO"));
    linhaDados({{QStringLiteral("CARTEIRA PROFISSIONAL"), TXTCPROF}, {QStringLiteral("PIS/PASEP"), TXTPIS}});
    linhaDados({{QStringLiteral("DATA ADMISSÃO"), MSKDTADM}, {QStringLiteral("PROFISSÃO"), CMBPROFISSAO}});
    linhaDados({{QString(), MSKNIVER}});
    FRACONTA = new QGroupBox(QStringLiteral("DADOS FINANCEIROS"), FRACLIENTE);
    FRACONTA->setObjectName(QStringLiteral("FRACONTA"));
    auto *hc = new QHBoxLayout(FRACONTA);
    CMBBANCO = new QComboBox(FRACONTA);
    CMBBANCO->setObjectName(QStringLiteral("CMBBANCO"));
    TXTAGENCIA = kit::caixa(FRACONTA, "TXTAGENCIA", {.maximo = 20});
    TXTCONTA = kit::caixa(FRACONTA, "TXTCONTA", {.maximo = 20});
    hc->addWidget(new QLabel(QStringLiteral("BANCO"), FRACONTA));
    hc->addWidget(CMBBANCO);
    hc->addWidget(new QLabel(QStringLiteral("AGENCIA"), FRACONTA));
    hc->addWidget(TXTAGENCIA);
    hc->addWidget(new QLabel(QStringLiteral("CONTA"), FRACONTA));
    hc->addWidget(TXTCONTA);
    gradeDados->addWidget(FRACONTA, gradeDados->rowCount(), 0, 1, 4);
    FRACONTA->hide();
    gradeDados->setRowStretch(gradeDados->rowCount(), 1);

    // The contract page holds the record's other data, the frame the
    // shared screen puts beside the contacts; the other information's page
    // is on the strip, never offered. The frame stands inside a page of its
    // own: the layout shows it, and a shown page would be drawn over the
    // page chosen.
    auto *contrato = new QWidget(TABGERAL);
    auto *vc = new QVBoxLayout(contrato);
    vc->setContentsMargins(0, 0, 0, 0);
    vc->addWidget(FRAOUTROS);
    // The employee's status is its code alone (LBLSPS): no status panel,
    // and no text of the status is looked up or shown.
    FRAMOSTRA->hide();
    TABGERAL->insertTab(ABA_CONTRATO, contrato, QStringLiteral("Contrato"));
    TABGERAL->insertTab(ABA_OUTRAS, new QWidget(TABGERAL), QStringLiteral("Outras Informaçoes"));
    // The dismissal page.
    auto *pagina = new QWidget(TABGERAL);
    auto *vp = new QVBoxLayout(pagina);
    FRADESLIGAMENTO = new QGroupBox(QStringLiteral("DESLIGAMENTO"), pagina);
    FRADESLIGAMENTO->setObjectName(QStringLiteral("FRADESLIGAMENTO"));
    auto *hd = new QHBoxLayout(FRADESLIGAMENTO);
    MSKDESLIG = kit::mascara(FRADESLIGAMENTO, "MSKDESLIG", {.mascara = QStringLiteral("##/##/####")});
    hd->addWidget(new QLabel(QStringLiteral("DATA DE DESLIGAMENTO"), FRADESLIGAMENTO));
    hd->addWidget(MSKDESLIG);
    hd->addStretch();
    vp->addWidget(FRADESLIGAMENTO);
    vp->addStretch();
    TABGERAL->insertTab(ABA_DESLIGAMENTO, pagina, QStringLiteral("Desligamento"));

    BTDESLIGAR = new QPushButton(QStringLiteral("Desligar"), this);
    BTDESLIGAR->setObjectName(QStringLiteral("BTDESLIGAR"));
    porNaBarra(BTDESLIGAR, BtSalvar);
    connect(BTDESLIGAR, &QPushButton::clicked, this, [this] { BTDESLIGAR_Click(); });
    connect(CMBPROFISSAO, &QComboBox::activated, this, [this] { rotina("CMBPROFISSAO_Click", [this] { CMBPROFISSAO_Click(); }); });
    connect(CMBBANCO, &QComboBox::activated, this, [this] { rotina("CMBBANCO_Click", [this] { CMBBANCO_Click(); }); });
    // The bank is chosen from its list only: every typed key is discarded.
    regraTeclas(CMBBANCO, [](int) { return 0; });
    // The work documents drop the full stop; Enter goes on to the next one.
    regraTeclas(TXTCPROF, seguirPara(TXTPIS, semPonto));
    regraTeclas(TXTPIS, seguirPara(MSKDTADM, semPonto));
    regraTeclas(MSKDTADM, seguirPara(TXTFANTASIA, soDigitos));
    regraTeclas(TXTAGENCIA, seguirPara(TXTCONTA, semPonto));
    regraTeclas(MSKDESLIG, soDigitos);
    ligarCampo(QStringLiteral("CARTEIRA_PROF"), TXTCPROF);
    ligarCampo(QStringLiteral("PIS_PASEP"), TXTPIS);
    ligarData(QStringLiteral("DT_INICIO"), MSKDTADM);
    LBLOUTROFORM = TELA_CHAMADORA;
    adicionarBloco(this);
    iniciar();
}

bool SIS_FRMCADASTRO_FUNCIONARIO::desligando() const {
    return perfil().operacoes.desligar && LBLPSE.toInt() == perfil().operacoes.desligar;
}

void SIS_FRMCADASTRO_FUNCIONARIO::BTDESLIGAR_Click() {
    rotina("BTDESLIGAR_Click", [this] {
        LBLPROCESSO = QStringLiteral("ENCERRAR_DESLIGAR");
        INICIAR_TELA();
    });
}

// The code of the item picked (two professions may share a name), else of the name shown.
void SIS_FRMCADASTRO_FUNCIONARIO::CMBPROFISSAO_Click() {
    if (CMBPROFISSAO->currentText().isEmpty()) return;
    LBLcPROF = QString::number(codigoEscolhidoOuPorNome(CMBPROFISSAO, QStringLiteral("ZTR_PROFISSAO"),
                                                        QStringLiteral("NOME_PROFISSAO"), QStringLiteral("cPROF")));
}

// The bank's code is the key of its row in the central bank's list (cBANCO;
// NR_BCO is the bank's number there). It is shown to no one and stored nowhere:
// the employee's row has no place for the bank.
void SIS_FRMCADASTRO_FUNCIONARIO::CMBBANCO_Click() {
    if (CMBBANCO->currentText().isEmpty()) return;
    LBLCBCO = QString::number(servicos::BUSCAR_CODIGO(CMBBANCO->currentText(), QStringLiteral("FINZTR_BANCO_CENTRAL"),
                                                      QStringLiteral("FANTASIA_BANCO"), QStringLiteral("cBANCO")));
}

void SIS_FRMCADASTRO_FUNCIONARIO::CONSISTE() {
    if (!desligando()) {
        TelaEntidade::CONSISTE();
        // An admission date that is no calendar date (31/02) would be stored
        // as none: it is refused with its box in front, as the birthday is.
        if (FLAG_CONSISTE.isEmpty() && !LBLPSE.isEmpty() && MSKDTADM->Text() != MSKDTADM->textoVazio() &&
            !dataDaMascara(MSKDTADM).isValid()) {
            MsgBox(QStringLiteral("DATA DE ADMISSÃO INVALIDA !"));
            falha(MSKDTADM, -1);
        }
        return;
    }
    // A dismissal needs its date, and a real one.
    FLAG_CONSISTE.clear();
    if (!dataDaMascara(MSKDESLIG).isValid()) {
        MsgBox(QStringLiteral("POR FAVOR INFORMAR A DATA DE DESLIGAMENTO DO FUNCIONARIO"));
        falha(MSKDESLIG, ABA_DESLIGAMENTO);
    }
}

void SIS_FRMCADASTRO_FUNCIONARIO::GRAVAR() {
    if (!desligando()) {
        TelaEntidade::GRAVAR();
        return;
    }
    // The employee's end and the end of the employee's users, together,
    // guarded by the record as shown: an end or a status another station
    // saved since refuses the dismissal, nothing written.
    const PerfilCadastro &p = perfil();
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    RegistroEntidade lido = registro();
    if (lido.crs != LBLCRS.toLongLong()) {
        // Not the record on display: nothing loaded to guard by.
        lido = RegistroEntidade();
        lido.crs = LBLCRS.toLongLong();
    }
    gravarNumaTransacao(c, p.numero(QStringLiteral("GRAVAR")), "GRAVAR_SIS_RS_FUNCIONARIO", [&](const EtapaGravacao &etapa) {
        desligarFuncionario(c, lido, dataDaMascara(MSKDESLIG), etapa);
    });
}

void SIS_FRMCADASTRO_FUNCIONARIO::blocoLimpar() {
    const Limpeza &l = limpeza();
    for (QLineEdit *t : {TXTAGENCIA, TXTCONTA})
        if (l.limpa(t->objectName())) t->clear();
    if (l.limpa(QStringLiteral("MSKDESLIG"))) MSKDESLIG->setMaskText(MSKDESLIG->textoVazio());
    // The profession with its code.
    if (l.limpa(QStringLiteral("CMBPROFISSAO"))) {
        CMBPROFISSAO->setCurrentIndex(-1);
        LBLcPROF.clear();
    }
}

void SIS_FRMCADASTRO_FUNCIONARIO::blocoCarregarCombos() {
    servicos::CARREGAR_COMBO(CMBPROFISSAO, QStringLiteral("ZTR_PROFISSAO"), QStringLiteral("NOME_PROFISSAO"),
                             QStringLiteral("cPROF"));
    servicos::CARREGAR_COMBO(CMBBANCO, QStringLiteral("FINZTR_BANCO_CENTRAL"), QStringLiteral("FANTASIA_BANCO"));
    CMBPROFISSAO->setCurrentIndex(-1);
    CMBBANCO->setCurrentIndex(-1);
    // The lists refilled choose nothing: no code stays behind them.
    LBLcPROF.clear();
}

// Placed with the screen, on a page of its own (the constructor).
void SIS_FRMCADASTRO_FUNCIONARIO::montarRelacionamento() {}

void SIS_FRMCADASTRO_FUNCIONARIO::blocoMostrarObjetos() {
    FRACONTA->hide();
    TABGERAL->setTabVisible(ABA_OUTRAS, false);
    TABGERAL->setTabVisible(ABA_DESLIGAMENTO, false);
    FRADESLIGAMENTO->hide();
    // The contract page shows with a record picked, locked as it is, and in
    // the alteration; the include leaves it off.
    const bool contrato = modoEh({"SEL", "ENCERRAR_DESLIGAR", "ALTERAR"});
    TABGERAL->setTabVisible(ABA_CONTRATO, contrato);
    if (contrato) FRAOUTROS->show();
    if (modoEh({"SEL"}) && desligando()) BTDESLIGAR->show();
    if (modoEh({"SEL", "ENCERRAR_DESLIGAR"})) {
        // The dismissal page: open for the date, or locked once dismissed.
        const bool desligado = LBLSPS == QLatin1String("861");
        if (modoEh({"ENCERRAR_DESLIGAR"}) || desligado) {
            TABGERAL->setTabVisible(ABA_DESLIGAMENTO, true);
            FRADESLIGAMENTO->show();
            FRADESLIGAMENTO->setEnabled(!desligado);
        }
    }
    // The record's modes end on the data page: the pages switched off and on
    // again would leave the strip on the first page still on (the contract).
    if (modoEh({"INCLUIR", "SEL", "ENCERRAR_DESLIGAR", "ALTERAR"})) TABGERAL->setTab(0);
}

void SIS_FRMCADASTRO_FUNCIONARIO::blocoDoRegistro(const RegistroEntidade &r) {
    mostrarData(MSKDESLIG, r.valor(QStringLiteral("DT_FIM")));
    const QDate admissao = r.valor(QStringLiteral("DT_INICIO")).toDate();
    LblDtAtualizacao->setText(admissao.isValid() ? admissao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    // The profession comes from its table: a code the table lacks shows as none.
    const QString codigo = r.texto(QStringLiteral("cPROF"));
    m_profissaoOculta = QVariant();
    LBLcPROF.clear();
    if (!codigo.isEmpty()) {
        const QVariant nome =
            banco(QStringLiteral("KORVANDE"))
                .escalar(QStringLiteral("SELECT NOME_PROFISSAO FROM ZTR_PROFISSAO WHERE cPROF = ?"), {codigo.toLongLong()});
        if (nome.isValid() && !nome.isNull()) {
            LBLcPROF = codigo;
            CMBPROFISSAO->setCurrentText(nome.toString());
        } else {
            m_profissaoOculta = codigo.toLongLong();
            m_crsDaProfissao = LBLCRS.toLongLong();
        }
    }
}

void SIS_FRMCADASTRO_FUNCIONARIO::blocoParaRegistro(RegistroEntidade &r) {
    // The e-mail address is kept in lower case.
    const QString email = r.texto(QStringLiteral("EMAIL"));
    if (!email.isEmpty()) r.definir(QStringLiteral("EMAIL"), email.toLower());
    // An alteration of the record shown that picked no profession keeps the
    // stored code the display showed as none.
    const bool mesmo = m_profissaoOculta.isValid() && LBLCRS.toLongLong() == m_crsDaProfissao &&
                       !perfil().ehInclusao(operacaoDaGravacao());
    r.definir(QStringLiteral("cPROF"), LBLcPROF.isEmpty() && mesmo ? m_profissaoOculta : numeroOuNulo(LBLcPROF));
}

}  // namespace korv
