// The card administrator: its profile on the legal-entity template and its own block.
#include "registers/administradora/administradora.h"

#include "core/banco.h"
#include "core/globais.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/cadastro_teclas.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QScopedValueRollback>

namespace korv {

namespace {

const QString kTipos = QStringLiteral("SIS_RS_ADMINISTRADORA_IDTIPO");
const QString kNomesTipos = QStringLiteral("sis_rs_administradora_tipo");
const QString kIncluir = QStringLiteral("IRS12-CADASTRAR ADMINISTRADORA");
const QString kConsultar = QStringLiteral("CRS12-CONSULTAR ADMINISTRADORA");

}  // namespace

BlocoAdministradora::BlocoAdministradora(TelaEntidade &tela)
    : QObject(&tela), LBLCBS(tela.endPrincipal->LBLcBAIRRO), m_tela(tela) {
    setObjectName(QStringLiteral("BlocoAdministradora"));
    // No label name here.
    int linha, coluna, linhas, colunas;
    tela.gradeDados->getItemPosition(tela.gradeDados->indexOf(tela.TXTETIQUETA), &linha, &coluna, &linhas, &colunas);
    if (QLayoutItem *rotulo = tela.gradeDados->itemAtPosition(linha, 0); rotulo && rotulo->widget()) rotulo->widget()->hide();
    tela.TXTETIQUETA->hide();
    // The dates and the reference point on the fourth page.
    tela.adicionarNaPaginaOutros(tela.FRAOUTROS);
    // The pop-up menu: postal codes, contacts, and the condominium item, which does nothing.
    tela.menu->setTitle(QStringLiteral("MENU CLIENTE"));
    const QString menu = tela.perfil().menu;
    for (const char *item : {"CEP", "CONTATO"})
        if (auto *a = tela.menu->findChild<QAction *>(menu + QLatin1Char('_') + QLatin1String(item)))
            a->setObjectName(QStringLiteral("MNU_FRMCACCLI_") + QLatin1String(item));
    tela.menu->addAction(QStringLiteral("CADASTRO CONDOMINIO"))->setObjectName(QStringLiteral("MNU_FRMCACCLI_CONDOMINIO"));
    connect(tela.CMBCADASTRO, &QComboBox::activated, this,
            [this](int) { m_tela.rotina("CMBCADASTRO_Click", [this] { CMBCADASTRO_Click(); }); });
}

void BlocoAdministradora::CMBCADASTRO_Click() {
    const QString tipo = m_tela.CMBCADASTRO->currentText();
    if (tipo.isEmpty()) return;
    // The chosen type goes to its own column; the record stays of entity type 9.
    LBLcRSADM = QString::number(servicos::BUSCAR_CODIGO(tipo, kTipos, QStringLiteral("TIPO_ADM"), QStringLiteral("IDtRS")));
}

void BlocoAdministradora::blocoCarregarCombos() {
    servicos::CARREGAR_COMBO(m_tela.CMBCADASTRO, kTipos, QStringLiteral("TIPO_ADM"));
    m_tela.CMBCADASTRO->setCurrentIndex(-1);
    // The type refilled chooses none: no code stays behind it.
    LBLcRSADM.clear();
    m_tela.CMBCLASSE->clear();
    m_tela.CMBCLASSE->addItems(m_tela.perfil().classes);
}

void BlocoAdministradora::blocoMostrarObjetos() {
    // Every return to the start state reads the opener's context again: a
    // Cancel after an opening from another screen's context preselects anew.
    if (!m_tela.modoEh({"INICIAR"}) || m_preselecionando) return;
    preselecionar();
}

void BlocoAdministradora::preselecionar() {
    // Opened from the panel (its own name as the context), nothing is preselected.
    if (TELA_ORIGEM == m_tela.LBLFORMULARIO) return;
    const int i = m_tela.CMBSEL->findText(TELA_ORIGEM == QLatin1String("CONSULTA GERAL") ? kConsultar : kIncluir);
    if (i < 0) return;
    // An option that leaves the start state as it was would lay it out and
    // preselect again without end: the choice runs once.
    QScopedValueRollback<bool> umaVez(m_preselecionando, true);
    m_tela.CMBSEL->setCurrentIndex(i);
    m_tela.CMBSEL_Click();
}

QString BlocoAdministradora::blocoSelecao() const { return QStringLiteral(", AT.TIPO_RSADM AS TIPO_RSADM"); }

QString BlocoAdministradora::blocoJuncoes() const {
    return QStringLiteral(" LEFT JOIN %1 AT ON AT.cRSADM = A.cRSADM").arg(kNomesTipos);
}

void BlocoAdministradora::blocoMostrarDados(const Recordset &rs) {
    // The row's type stays in the label for the save, also one the type
    // table lacks (the combo then shows none): an update writes the label.
    LBLcRSADM = m_tela.registro().texto(QStringLiteral("cRSADM"));
    if (rs.nulo(QStringLiteral("TIPO_RSADM"))) return;
    m_tela.CMBCADASTRO->setCurrentText(rs.texto(QStringLiteral("TIPO_RSADM")));
}

void BlocoAdministradora::blocoParaRegistro(RegistroEntidade &r) {
    r.definir(QStringLiteral("cRSADM"), numeroOuNulo(LBLcRSADM));
}

}  // namespace korv
