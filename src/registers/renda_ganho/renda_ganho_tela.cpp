// The income source and everyday supplier screen: the shared legal-entity
// screen without class or documents, with the kind of each member on the
// data page and, for the everyday supplier, the supplier's own fields.
#include "registers/renda_ganho/renda_ganho.h"

#include "core/globais.h"
#include "ui/kit.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace korv {

TelaDiaDia::TelaDiaDia(const PerfilCadastro &perfil, bool fornecedorDiaDia)
    : TelaEntidade(perfil), fornecedor(fornecedorDiaDia) {
    int r = gradeDados->rowCount();
    gradeDados->addWidget(new QLabel(fornecedor ? QStringLiteral("ESPECIE RAZÃO") : QStringLiteral("Especie de Renda"),
                                     FRACLIENTE),
                          r, 0);
    gradeDados->addWidget(CMBESPECIE, r++, 1);
    if (fornecedor) {
        // Field of activity, activity and kinds of supply, the species kept on its own row above.
        ArranjoFornecimento arranjo;
        arranjo.tituloQuadro = QStringLiteral("FORNECIMENTO");
        arranjo.especieNoQuadro = false;
        arranjo.caixasAEsquerda = true;
        arranjo.cadastroAtual = QStringLiteral("CADASTRO FORDIADIA");
        fornecimento = new BlocoFornecimento(*this, arranjo);
        FRAATIVIDADE->setTitle(QStringLiteral("ATIVIDADE"));
        FRAATUA = fornecimento->FRAATUA;
        CHKCONSUMO = fornecimento->CHKCONSUMO;
        CHKSERVICO = fornecimento->CHKSERVICO;
        CHKPRODUTO = fornecimento->CHKPRODUTO;

        // The address as the row keeps it: street, neighbourhood and city
        // as text, filled from the postal code and open to correction.
        FRAENDERECO_TEXTO = new QGroupBox(QStringLiteral("ENDEREÇO DO FORNECEDOR"), endPrincipal->parentWidget());
        FRAENDERECO_TEXTO->setObjectName(QStringLiteral("FRAENDERECO_TEXTO"));
        auto *f = new QFormLayout(FRAENDERECO_TEXTO);
        TXTENDERECO = kit::caixa(FRAENDERECO_TEXTO, "TXTENDERECO", {.maximo = 100});
        f->addRow(QStringLiteral("ENDEREÇO .:"), TXTENDERECO);
        TXTBAIRRO = kit::caixa(FRAENDERECO_TEXTO, "TXTBAIRRO", {.maximo = 60});
        f->addRow(QStringLiteral("BAIRRO .:"), TXTBAIRRO);
        TXTCIDADE = kit::caixa(FRAENDERECO_TEXTO, "TXTCIDADE", {.maximo = 60});
        f->addRow(QStringLiteral("CIDADE .:"), TXTCIDADE);
        if (auto *v = qobject_cast<QVBoxLayout *>(endPrincipal->parentWidget()->layout())) {
            v->addWidget(FRAENDERECO_TEXTO);
            v->addStretch(1);
        }
        connect(endPrincipal, &BlocoEndereco::cepMostrado, this, [this] {
            TXTENDERECO->setText(endPrincipal->LBLENDERECO->text().trimmed());
            TXTBAIRRO->setText(endPrincipal->LBLBAIRRO->text());
            TXTCIDADE->setText(endPrincipal->LBLCIDADE->text());
        });
    } else {
        // An income source keeps no label.
        ocultarLinha(gradeDados, TXTETIQUETA);
        gradeDados->setRowStretch(r, 1);
    }
    // Neither register keeps the place's reference; only the supplier its birthday.
    auto *outros = static_cast<QGridLayout *>(FRAOUTROS->layout());
    ocultarLinha(outros, TXTREFERENCIALOCALEND);
    if (!fornecedor) ocultarLinha(outros, MSKNIVER);
    outros->setRowStretch(outros->rowCount(), 1);
    adicionarBloco(this);
    if (fornecimento) adicionarBloco(fornecimento);
    iniciar();
}

// Hides a field and the caption at the start of its row.
void TelaDiaDia::ocultarLinha(QGridLayout *g, QWidget *w) {
    w->hide();
    int linha, coluna, linhas, colunas;
    g->getItemPosition(g->indexOf(w), &linha, &coluna, &linhas, &colunas);
    if (QLayoutItem *rotulo = g->itemAtPosition(linha, 0))
        if (rotulo->widget() && rotulo->widget() != w) rotulo->widget()->hide();
}

void TelaDiaDia::blocoLimpar() {
    if (!fornecedor) return;
    for (QLineEdit *t : {TXTENDERECO, TXTBAIRRO, TXTCIDADE}) t->clear();
}

void TelaDiaDia::blocoMostrarObjetos() {
    // No status flags of the modules: only the record's status code.
    FRAMOSTRA->hide();
    // The income source's kind only names the register.
    if (!fornecedor && modoEh({"INCLUIR"})) CMBCADASTRO->setEnabled(false);
    // The typed address stands beside the postal-code block, not in it: it
    // is locked and opened with that block, so a record shown stays read only.
    if (FRAENDERECO_TEXTO) FRAENDERECO_TEXTO->setEnabled(endPrincipal->isEnabled());
}

void TelaDiaDia::blocoParaRegistro(RegistroEntidade &r) {
    // No class and no documents.
    for (const char *c : {"CLASSE", "CNPJ", "CPF", "IE", "RG", "indIEDest"}) r.definir(QString::fromLatin1(c), QVariant());
    if (!fornecedor) return;
    r.definir(QStringLiteral("ENDERECO"), textoOuNulo(TXTENDERECO->text()));
    r.definir(QStringLiteral("BAIRRO"), textoOuNulo(TXTBAIRRO->text()));
    r.definir(QStringLiteral("CIDADE"), textoOuNulo(TXTCIDADE->text()));
}

void TelaDiaDia::blocoDoRegistro(const RegistroEntidade &r) {
    if (!fornecedor) return;
    TXTENDERECO->setText(r.texto(QStringLiteral("ENDERECO")));
    TXTBAIRRO->setText(r.texto(QStringLiteral("BAIRRO")));
    TXTCIDADE->setText(r.texto(QStringLiteral("CIDADE")));
}

}  // namespace korv
