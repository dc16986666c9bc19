/*
 * Drives a four-level picker in which each choice stores its key in a label, and that label's text
 * filters the query that fills the next combo. Choosing at one level shows the next frame and
 * hides any further down. The handlers run inside the screen's tratar with the error code of their
 * level and end by calling depois when it is set. carregarAssuntos has to run first, since no
 * handler fills the top level.
 */
#include "ui/arvore_processos.h"

#include "core/catalogo.h"
#include "core/combos.h"
#include "ui/kit.h"
#include "ui/tela.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace korv {

// The profile is copied, but its codigos are bare pointers, so the texts they point to must
// outlive the picker.
ArvoreProcessos::ArvoreProcessos(Tela *tela, const Perfil &perfil, QWidget *parent)
    : QGroupBox(QStringLiteral("ARVORE DOS PROCESSOS -KORVANDE 18"), parent), m_tela(tela), m_perfil(perfil) {
    // quadroComChave also creates the combo and the label and sets the members passed to it, so
    // these calls come before the connections.
    FRAASSUNTO = kit::quadroComChave(this, QStringLiteral("AST-ASSUNTOS DO SISTEMA KORVANDE"), CMBDOC_AST, LBLAST);
    FRATOPICO = kit::quadroComChave(this, QString::fromUtf8(perfil.tituloTopico), CMBDOC_TOPICO, LBLTOP);
    FRAPROCEDIMENTO = kit::quadroComChave(this, QStringLiteral("PROCEDIMENTO PRC"), CMBDOC_PROCEDIMENTO, LBLPRC);
    FRAPROCESSOS = kit::quadroComChave(this, QStringLiteral("PROCESSOS PSE"), CMBPROCESSOS, LBLPSE);
    auto *l = new QVBoxLayout(this);
    l->setSpacing(2);
    for (QGroupBox *f : {FRAASSUNTO, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS}) l->addWidget(f);
    l->addStretch();
    // activated fires on a user's choice, not on setCurrentIndex, so filling a combo from code
    // does not start the next handler.
    connect(CMBDOC_AST, &QComboBox::activated, this, [this] { CMBDOC_AST_Click(); });
    connect(CMBDOC_TOPICO, &QComboBox::activated, this, [this] { CMBDOC_TOPICO_Click(); });
    connect(CMBDOC_PROCEDIMENTO, &QComboBox::activated, this, [this] { CMBDOC_PROCEDIMENTO_Click(); });
    connect(CMBPROCESSOS, &QComboBox::activated, this, [this] { CMBPROCESSOS_Click(); });
}

void ArvoreProcessos::carregarAssuntos() {
    CARREGAR_COMBO_DOC_TABELA(CMBDOC_AST, QStringLiteral("korvande_doc_ast"), QStringLiteral("ASSUNTO"),
                              QStringLiteral("AST"));
    // A filled combo would stand on its first entry; -1 leaves no subject chosen until the user
    // picks one.
    CMBDOC_AST->setCurrentIndex(-1);
}

void ArvoreProcessos::limpar() {
    // Only the edit texts go; the lists keep their entries, and the frames stay shown or hidden as
    // they were.
    for (QComboBox *c : {CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS}) c->setEditText(QString());
    for (QLabel *l : {LBLAST, LBLTOP, LBLPRC, LBLPSE}) l->clear();
}

void ArvoreProcessos::CMBDOC_AST_Click() {
    m_tela->tratar(m_perfil.codigos[0], "CMBDOC_AST_Click", [&] {
        if (CMBDOC_AST->currentText().isEmpty()) return;
        LBLPRC->hide();
        LBLTOP->hide();
        // Set before the fill below, which reads the key back from this label.
        LBLAST->setText(QString::number(codigoEscolhidoOu(CMBDOC_AST, BUSCAR_AST)));
        if (m_perfil.mostrarChaveAssunto) LBLAST->show();
        FRATOPICO->show();
        CMBDOC_TOPICO->show();
        // These two frames would still offer entries that belong to the subject chosen before.
        FRAPROCEDIMENTO->hide();
        FRAPROCESSOS->hide();
        CARREGAR_COMBO_DOC(CMBDOC_TOPICO, QStringLiteral("korvande_doc_ast_topico"), QStringLiteral("NOME_TOPICO"),
                           QStringLiteral("AST"), LBLAST->text(), QStringLiteral("TOP"));
        CMBDOC_TOPICO->setCurrentIndex(-1);
        if (depois) depois(0);
    });
}

void ArvoreProcessos::CMBDOC_TOPICO_Click() {
    m_tela->tratar(m_perfil.codigos[1], "CMBDOC_TOPICO_Click", [&] {
        if (CMBDOC_TOPICO->currentText().isEmpty()) return;
        LBLPRC->hide();
        LBLTOP->show();
        LBLTOP->setText(QString::number(codigoEscolhidoOu(CMBDOC_TOPICO, BUSCAR_TOP)));
        CMBDOC_PROCEDIMENTO->show();
        FRAPROCEDIMENTO->show();
        FRAPROCESSOS->hide();
        CARREGAR_COMBO_DOC(CMBDOC_PROCEDIMENTO, QStringLiteral("korvande_doc_ast_procedimento"),
                           QStringLiteral("NOME_PROCEDIMENTO"), QStringLiteral("TOP"), LBLTOP->text(),
                           QStringLiteral("PRC"));
        CMBDOC_PROCEDIMENTO->setCurrentIndex(-1);
        if (depois) depois(1);
    });
}

void ArvoreProcessos::CMBDOC_PROCEDIMENTO_Click() {
    m_tela->tratar(m_perfil.codigos[2], "CMBDOC_PROCEDIMENTO_Click", [&] {
        if (CMBDOC_PROCEDIMENTO->currentText().isEmpty()) return;
        LBLPRC->show();
        LBLPRC->setText(QString::number(codigoEscolhidoOu(CMBDOC_PROCEDIMENTO, BUSCAR_PRC)));
        FRAPROCESSOS->show();
        CMBPROCESSOS->show();
        // A key left from an earlier procedure would not belong to the list loaded next.
        LBLPSE->clear();
        CARREGAR_COMBO_DOC(CMBPROCESSOS, QStringLiteral("korvande_doc_pse_processo"), QStringLiteral("SEL"),
                           QStringLiteral("PRC"), LBLPRC->text(), QStringLiteral("PSE"));
        CMBPROCESSOS->setCurrentIndex(-1);
        if (depois) depois(2);
    });
}

void ArvoreProcessos::CMBPROCESSOS_Click() {
    m_tela->tratar(m_perfil.codigos[3], "CMBPROCESSOS_Click", [&] {
        if (CMBPROCESSOS->currentText().isEmpty()) return;
        // A process picked in the list keeps the key of its own row (option
        // texts repeat under other procedures); a typed text is looked up.
        const QVariant escolhido = codigoDaEscolha(CMBPROCESSOS);
        // A pick whose row holds key 41 gives 41 without a query; a text with no row key goes to
        // BUSCAR_CODIGO or BUSCAR_PSE, as the profile says.
        const qint32 pse = escolhido.isValid()               ? escolhido.toInt()
                           : m_perfil.processoPeloPrincipal ? BUSCAR_CODIGO(CMBPROCESSOS->currentText(),
                                                                             QStringLiteral("korvande_doc_pse_processo"),
                                                                             QStringLiteral("SEL"), QStringLiteral("PSE"))
                                                             : BUSCAR_PSE(CMBPROCESSOS->currentText());
        LBLPSE->setText(QString::number(pse));
        if (m_perfil.mostrarChaveProcesso) LBLPSE->show();
        if (depois) depois(3);
    });
}

}  // namespace korv
