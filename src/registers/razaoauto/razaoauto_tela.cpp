// The authorised entity: the legal-entity template with its authorisation
// type, a person or a company, and the link to its principal.
#include "registers/razaoauto/razaoauto.h"

#include "core/banco.h"
#include "core/razao.h"
#include "core/texto.h"
#include "registers/common/cadastro_servicos.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace korv {

SIS_FRMCADASTRO_RAZAOAUTO::SIS_FRMCADASTRO_RAZAOAUTO()
    : TelaJuridica(perfilRazaoAuto()), LBLCRSPRI(LBLCRS_PRI), LBLCODMATRIZPRI(LBLCMZPRI),
      m_tipo(*this, {QStringLiteral("SIS_RS_RAZAOAUTO_TIPO"), QStringLiteral("NOME_TIPOAUTORIZA"), QStringLiteral("cTauto"),
                     QStringLiteral("cTauto"), false, QString(), true}) {
    adicionarBloco(&m_tipo);
    m_tipo.aoEscolher = [this] { autorizacaoEscolhida(); };
    FRACLIENTEPRINCIPAL->setTitle(QStringLiteral("RAZÃO SOCIAL - A QUAL REFERE SE A AUTORIZAÇÃO"));
    LBLCRSPRIV = new QLabel(FRACLIENTEPRINCIPAL);
    LBLCRSPRIV->setObjectName(QStringLiteral("LBLCRSPRI"));
    FRACLIENTEPRINCIPAL->layout()->addWidget(LBLCRSPRIV);
    // The principal's name takes the selection frame's width; its kind shows whole.
    if (auto *h = qobject_cast<QHBoxLayout *>(FRASELRAZAO->layout())) h->setStretchFactor(CMBRAZAOSOCIAL, 1);
    CMBTIPORAZAO->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Confirmed, the principal shows with its key.
    connect(BTCONFIRMAR_RS, &QPushButton::clicked, this, [this] { LBLCRSPRIV->setText(LBLCRS_PRI); });
    // The postal-code screen hands a code back under the request name.
    Receptores<ReceptorCep>::registrar(perfil().chamadorCep, this);
    if (auto *imp = findChild<QPushButton *>(QStringLiteral("BtImp"), Qt::FindDirectChildrenOnly))
        connect(imp, &QPushButton::clicked, this, [this] { rotina("BtImp_Click", [this] { IMPRESSAO(); }); });
}

void SIS_FRMCADASTRO_RAZAOAUTO::IMPRESSAO() {}

SIS_FRMCADASTRO_RAZAOAUTO::~SIS_FRMCADASTRO_RAZAOAUTO() { Receptores<ReceptorCep>::remover(perfil().chamadorCep, this); }

void SIS_FRMCADASTRO_RAZAOAUTO::autorizacaoEscolhida() {
    LBLIDtRS = QStringLiteral("12");
    LBLIDcRS = QStringLiteral("1");
    FRASELRAZAO->show();
    FRASELRAZAO->setEnabled(true);
    CMBTIPORAZAO->clear();
    const int codigo = m_tipo.codigo.toInt();
    if (codigo == 1 || codigo == 2) {
        // A person or a company, acting for a client or a supplier.
        CMBCLASSE->clear();
        CMBCLASSE->addItems({QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")});
        CMBCLASSE->setCurrentIndex(-1);
        CMBCLASSE->setEnabled(true);
        CMBTIPORAZAO->addItems({QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR")});
        CMBTIPORAZAO->setCurrentIndex(-1);
        CMBTIPORAZAO->setEnabled(true);
    } else if (codigo == 3) {
        // A carrier's authorised company: class and kind fixed, the carriers listed at once.
        CMBCLASSE->setCurrentText(QStringLiteral("PESSOA JURIDICA"));
        rotina("CmbClasse_Click", [this] { CmbClasse_Click(); });
        CMBCLASSE->setEnabled(false);
        CMBTIPORAZAO->addItem(QStringLiteral("TRANSPORTADORA"));
        CMBTIPORAZAO->setCurrentText(QStringLiteral("TRANSPORTADORA"));
        rotina("CMBTIPORAZAO_Click", [this] { CMBTIPORAZAO_Click(); });
        CMBTIPORAZAO->setEnabled(false);
    }
    CMBRAZAOSOCIAL->setEnabled(true);
}

void SIS_FRMCADASTRO_RAZAOAUTO::blocoMostrarObjetos() {
    LBLRAZAOPRINCIPALV->setText(LBLRAZAOPRINCIPAL);
    LBLCRSPRIV->setText(LBLCRS_PRI);
    if (modoEh({"SEL"})) FRACLIENTEPRINCIPAL->show();
}

void SIS_FRMCADASTRO_RAZAOAUTO::blocoParaRegistro(RegistroEntidade &r) {
    TelaJuridica::blocoParaRegistro(r);
    // The site is written by the include only; an alteration keeps the stored one.
    r.definir(QStringLiteral("SITE"), r.colunas.value(QStringLiteral("SITE")), false);
    // The reference point has a column of its own here.
    r.colunas.remove(QStringLiteral("LOCAL_REFERENCIA"));
    r.definir(QStringLiteral("REFERENCIA_RAZAOAUTO"), textoOuNulo(TXTREFERENCIALOCALEND->text()));
    r.proprios.insert(QStringLiteral("IDtRS_PRI"), LBLIDtRSPRI);
    r.proprios.insert(QStringLiteral("CRS_PRI"), LBLCRS_PRI);
}

void SIS_FRMCADASTRO_RAZAOAUTO::blocoGravar(Conexao &c, bool inclusao,
                                            const std::function<void(int, const char *)> &etapa) {
    TelaJuridica::blocoGravar(c, inclusao, etapa);
    // The include links no principal under the key 0, and the screen says so.
    if (inclusao && LBLCRS_PRI.isEmpty()) {
        LBLCRS_PRI = QStringLiteral("0");
        LBLCRSPRIV->setText(LBLCRS_PRI);
    }
}

void SIS_FRMCADASTRO_RAZAOAUTO::blocoDoRegistro(const RegistroEntidade &r) {
    TelaJuridica::blocoDoRegistro(r);
    TXTREFERENCIALOCALEND->setText(r.texto(QStringLiteral("REFERENCIA_RAZAOAUTO")));
    LBLIDtRSPRI = r.proprios.value(QStringLiteral("IDtRS_PRI")).toString();
    LBLCRS_PRI = r.proprios.value(QStringLiteral("CRS_PRI")).toString();
    LBLRAZAOPRINCIPAL = LBLIDtRSPRI.isEmpty() || LBLCRS_PRI.isEmpty()
                            ? QString()
                            : BUSCAR_RAZAO_FILIAL(qint32(LBLIDtRSPRI.toInt()), qint32(LBLCRS_PRI.toLongLong()));
}

}  // namespace korv
