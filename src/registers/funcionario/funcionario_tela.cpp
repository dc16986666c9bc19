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
const ListaComCodigo PROFISSAO{QStringLiteral("ZTR_PROFISSAO"), QStringLiteral("NOME_PROFISSAO"), QStringLiteral("cPROF"),
                               QStringLiteral("cPROF"), "CMBPROFISSAO_Click"};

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
    // Tab goes down the page: these boxes are made after the shared ones.
    const QList<QWidget *> ordem{TXTRG, TXTCPROF, TXTPIS, MSKDTADM, CMBPROFISSAO, MSKNIVER};
    for (int i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);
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
    // The dismissal page and its button; the profession's list.
    desligamento = new BlocoDesligamento(*this, ABA_DESLIGAMENTO);
    FRADESLIGAMENTO = desligamento->FRADESLIGAMENTO;
    MSKDESLIG = desligamento->MSKDESLIG;
    BTDESLIGAR = desligamento->BTDESLIGAR;
    profissao = new BlocoListaCodigo(*this, CMBPROFISSAO, LBLcPROF, PROFISSAO);
    connect(CMBBANCO, &QComboBox::activated, this, [this] { rotina("CMBBANCO_Click", [this] { CMBBANCO_Click(); }); });
    // The bank is chosen from its list only: every typed key is discarded.
    regraTeclas(CMBBANCO, [](int) { return 0; });
    // The work documents drop the full stop; Enter goes on to the next one.
    regraTeclas(TXTCPROF, seguirPara(TXTPIS, semPonto));
    regraTeclas(TXTPIS, seguirPara(MSKDTADM, semPonto));
    regraTeclas(MSKDTADM, seguirPara(TXTFANTASIA, soDigitos));
    regraTeclas(TXTAGENCIA, seguirPara(TXTCONTA, semPonto));
    ligarCampo(QStringLiteral("CARTEIRA_PROF"), TXTCPROF);
    ligarCampo(QStringLiteral("PIS_PASEP"), TXTPIS);
    ligarData(QStringLiteral("DT_INICIO"), MSKDTADM);
    LBLOUTROFORM = TELA_CHAMADORA;
    adicionarBloco(profissao);
    adicionarBloco(desligamento);
    adicionarBloco(this);
    iniciar();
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
    if (desligamento->desligando()) return desligamento->CONSISTE();
    TelaEntidade::CONSISTE();
    // An admission date that is no calendar date (31/02) would be stored
    // as none: it is refused with its box in front, as the birthday is.
    if (FLAG_CONSISTE.isEmpty() && !LBLPSE.isEmpty() && MSKDTADM->Text() != MSKDTADM->textoVazio() &&
        !dataDaMascara(MSKDTADM).isValid()) {
        MsgBox(QStringLiteral("DATA DE ADMISSÃO INVALIDA !"));
        falha(MSKDTADM, -1);
    }
}

void SIS_FRMCADASTRO_FUNCIONARIO::GRAVAR() {
    if (desligamento->desligando()) return desligamento->GRAVAR();
    TelaEntidade::GRAVAR();
}

void SIS_FRMCADASTRO_FUNCIONARIO::blocoLimpar() {
    const Limpeza &l = limpeza();
    for (QLineEdit *t : {TXTAGENCIA, TXTCONTA})
        if (l.limpa(t->objectName())) t->clear();
}

void SIS_FRMCADASTRO_FUNCIONARIO::blocoCarregarCombos() {
    servicos::CARREGAR_COMBO(CMBBANCO, QStringLiteral("FINZTR_BANCO_CENTRAL"), QStringLiteral("FANTASIA_BANCO"));
    CMBBANCO->setCurrentIndex(-1);
}

// Placed with the screen, on a page of its own (the constructor).
void SIS_FRMCADASTRO_FUNCIONARIO::montarRelacionamento() {}

void SIS_FRMCADASTRO_FUNCIONARIO::blocoMostrarObjetos() {
    FRACONTA->hide();
    TABGERAL->setTabVisible(ABA_OUTRAS, false);
    // The contract page shows with a record picked, locked as it is, and in
    // the alteration; the include leaves it off.
    const bool contrato = modoEh({"SEL", "ENCERRAR_DESLIGAR", "ALTERAR"});
    TABGERAL->setTabVisible(ABA_CONTRATO, contrato);
    if (contrato) FRAOUTROS->show();
    // The record's modes end on the data page: the pages switched off and on
    // again would leave the strip on the first page still on (the contract).
    if (modoEh({"INCLUIR", "SEL", "ENCERRAR_DESLIGAR", "ALTERAR"})) TABGERAL->setTab(0);
}

void SIS_FRMCADASTRO_FUNCIONARIO::blocoDoRegistro(const RegistroEntidade &r) {
    LblDtAtualizacao->setText(r.texto(QStringLiteral("DT_INICIO")));
}

void SIS_FRMCADASTRO_FUNCIONARIO::blocoParaRegistro(RegistroEntidade &r) {
    // The e-mail address is kept in lower case.
    const QString email = r.texto(QStringLiteral("EMAIL"));
    if (!email.isEmpty()) r.definir(QStringLiteral("EMAIL"), email.toLower());
}

}  // namespace korv
