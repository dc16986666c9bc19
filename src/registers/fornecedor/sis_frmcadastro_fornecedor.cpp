// The supplier register: the shared legal-entity screen with the supplier's
// classification (kinds of supply, field of activity and species on the
// data page) and its menu into the purchasing relations.
#include "registers/fornecedor/sis_frmcadastro_fornecedor.h"

#include "core/banco.h"
#include "core/globais.h"
#include "ui/registro_telas.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace korv {

// Extends the shared entity screen with the supplier's controls and menu, then registers the
// screen as a block of itself. From there the state of the three supply boxes passes through the
// bloco methods: one clears them, one sets them from a record and one writes them back as S or N.
// These methods use the box pointers without a check, so the boxes are built before the block is
// added and the screen started.
SIS_FRMCADASTRO_FORNECEDOR::SIS_FRMCADASTRO_FORNECEDOR() : TelaEntidade(perfilFornecedor()) {
    // Field of activity, activity, species and kinds of supply on the data page.
    int r = gradeDados->rowCount();
    gradeDados->addWidget(new QLabel(QStringLiteral("ATUAÇÃO.:"), FRACLIENTE), r, 0);
    // The label and this combo share a row, so r advances only here. With 5 rows already in the
    // grid, they take row 5, FRAATIVIDADE row 6 and FRAATUA row 7.
    gradeDados->addWidget(CMBATUACAO, r++, 1);
    gradeDados->addWidget(FRAATIVIDADE, r++, 0, 1, 4);
    FRAATUA = new QGroupBox(QStringLiteral("ATUAÇÃO"), FRACLIENTE);
    FRAATUA->setObjectName(QStringLiteral("FRAATUA"));
    auto *h = new QHBoxLayout(FRAATUA);
    h->addWidget(new QLabel(QStringLiteral("ESPECIE RAZÃO"), FRAATUA));
    h->addWidget(CMBESPECIE);
    CMBESPECIE->setParent(FRAATUA);
    // Boxes line up after the species combo in the order of the calls below.
    auto caixa = [&](const char *nome, const QString &texto) {
        auto *c = new QCheckBox(texto, FRAATUA);
        c->setObjectName(QString::fromLatin1(nome));
        h->addWidget(c);
        return c;
    };
    CHKCONSUMO = caixa("CHKCONSUMO", QStringLiteral("CONSUMO"));
    CHKSERVICO = caixa("CHKSERVICO", QStringLiteral("SERVIÇO"));
    CHKPRODUTO = caixa("CHKPRODUTO", QStringLiteral("PRODUTO"));
    gradeDados->addWidget(FRAATUA, r++, 0, 1, 4);
    // The empty row after the last one takes the spare height, which keeps the rows above it
    // together at the top.
    gradeDados->setRowStretch(r, 1);

    // The purchasing relations, opened through the screen registry (nothing
    // happens while a relation screen is not registered).
    menu->setTitle(QStringLiteral("CADASTRO"));
    auto relacao = [this](const char *objeto, const QString &texto, const char *rotina, const char *tela) {
        QAction *a = menu->addAction(texto);
        a->setObjectName(QString::fromLatin1(objeto));
        // The handler runs long after the constructor has returned and keeps only the two
        // pointers, so rotina and tela must be string literals or other text that outlives the
        // screen.
        connect(a, &QAction::triggered, this, [this, rotina, tela] {
            this->rotina(rotina, [tela] { abrirTela(QString::fromLatin1(tela)); });
        });
        return a;
    };
    MNU_FRMCADFORRELCATEG = relacao("MNU_FRMCADFORRELCATEG", QStringLiteral("CADASTRO RELAÇÃO FORNECEDOR CATEGORIA"),
                                    "MNU_FRMCADFORRELCATEG_Click", "COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELCATEG");
    MNU_FRMFORMARCAFABR = relacao("MNU_FRMFORMARCAFABR", QStringLiteral("CADASTRO RELAÇÃO FORNECEDOR MARCA FABRICANTE"),
                                  "MNU_FRMFORMARCAFABR_Click", "COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELFABRMARCA");
    MNU_FRMFORMARCADISTR = relacao("MNU_FRMFORMARCADISTR", QStringLiteral("CADASTRO RELAÇÃO FORNECEDOR MARCA DISTRIBUIÇÃO"),
                                   "MNU_FRMFORMARCADISTR_Click", "COMPRA_FRMCADASTRO_FORNECEDOR_CPRA_RELDISTR");
    MNU_FRMDISTRRELCATEG = relacao("MNU_FRMDISTRRELCATEG", QStringLiteral("CADASTRO RELAÇÃO DISTRIBUIDOR CATEGORIA"),
                                   "MNU_FRMDISTRRELCATEG_Click", "COMPRA_FRMCADASTRO_DISTRIBUIDOR_RELCATEG");
    MNU_FRMRELFORFABRMARCA = relacao("MNU_FRMRELFORFABRMARCA",
                                     QStringLiteral("IMPRESSÃO RELAÇÃO FORNECEDOR MARCA FABRICANTE"),
                                     "MNU_FRMRELFORFABRMARCA_Click", "COMPRA_FRMCADASTRO_RELFORFABRMARCA");
    // The save names the supplier-type register in use.
    connect(BtSalvar, &QPushButton::pressed, this, [] { CADASTRO_FORNECEDOR_ATUAL = QStringLiteral("CADASTRO FORNECEDOR"); });
    adicionarBloco(this);
    iniciar();
}

// Because a null flag does not touch its box when a record is shown, a tick left standing here
// could carry over to the next supplier.
void SIS_FRMCADASTRO_FORNECEDOR::blocoLimpar() {
    for (QCheckBox *c : {CHKCONSUMO, CHKSERVICO, CHKPRODUTO}) c->setChecked(false);
}

void SIS_FRMCADASTRO_FORNECEDOR::blocoDoRegistro(const RegistroEntidade &r) {
    // A null flag leaves its box as it was.
    const struct {
        const char *coluna;
        QCheckBox *caixa;
    } tipos[] = {{"TF_S", CHKSERVICO}, {"TF_C", CHKCONSUMO}, {"TF_P", CHKPRODUTO}};
    for (const auto &t : tipos) {
        const QVariant v = r.valor(QString::fromLatin1(t.coluna));
        // Only a capital "S" ticks a box. With TF_S "S", TF_C "N" and TF_P null, service is
        // ticked, consumption is unticked and product keeps its state.
        if (!v.isNull()) t.caixa->setChecked(v.toString() == QLatin1String("S"));
    }
}

void SIS_FRMCADASTRO_FORNECEDOR::blocoParaRegistro(RegistroEntidade &r) {
    // A flag is written as S or N, never null, so a column that was null gets a definite value
    // from its box.
    auto sn = [](QCheckBox *c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    r.definir(QStringLiteral("TF_S"), sn(CHKSERVICO));
    r.definir(QStringLiteral("TF_P"), sn(CHKPRODUTO));
    r.definir(QStringLiteral("TF_C"), sn(CHKCONSUMO));
    // Both codes are read from LBLcATUA and LBLcATCOM, not from the combos, so these must already
    // match the user's choice.
    r.definir(QStringLiteral("cATUA"), numeroOuNulo(LBLcATUA));
    r.definir(QStringLiteral("cATCOM"), numeroOuNulo(LBLcATCOM));
}

}  // namespace korv
