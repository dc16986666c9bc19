// The income source and everyday supplier screen: the shared legal-entity
// screen without class, documents, label, birthday or reference, with the
// income source's kind and species on the data page.
#include "registers/renda_ganho/renda_ganho.h"

#include "core/banco.h"
#include "core/globais.h"
#include "ui/kit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

namespace korv {

TelaDiaDia::TelaDiaDia(const PerfilCadastro &perfil) : TelaEntidade(perfil) {
    int r = gradeDados->rowCount();
    // The species of a member that keeps one, on its own row under the name;
    // a member without leaves it off the screen.
    if (!perfil.tabelaEspecie.isEmpty()) {
        gradeDados->addWidget(new QLabel(QStringLiteral("Especie de Renda"), FRACLIENTE), r, 0);
        gradeDados->addWidget(CMBESPECIE, r++, 1);
    }
    // Neither register keeps a label.
    ocultarLinha(gradeDados, TXTETIQUETA);
    gradeDados->setRowStretch(r, 1);
    if (perfil.enderecoLivre()) {
        // The row keeps no postal-code id: the street, its kind, the
        // neighbourhood and the city the postal code found are kept as the
        // row's own text, or they would be lost with the screen.
        connect(endPrincipal, &BlocoEndereco::cepMostrado, this, [this] {
            m_rua = banco(QStringLiteral("KORVANDE"))
                        .escalar(QStringLiteral("SELECT ENDERECO FROM ZTR_CEP WHERE IDcep = ?"),
                                 {endPrincipal->LBLIDcep.toLongLong()})
                        .toString();
        });
    }
    // Neither keeps the place's reference nor a birthday.
    auto *outros = static_cast<QGridLayout *>(FRAOUTROS->layout());
    ocultarLinha(outros, TXTREFERENCIALOCALEND);
    ocultarLinha(outros, MSKNIVER);
    outros->setRowStretch(outros->rowCount(), 1);
    adicionarBloco(this);
    iniciar();
}

// The information page is one frame, "OUTROS": the main contact's frame
// above the dates, and under it the lists a record shows, with no inner tabs.
void TelaDiaDia::montarRelacionamento() {
    QWidget *contatos = TABINFO->widget(0);
    auto *vc = static_cast<QVBoxLayout *>(contatos->layout());
    vc->removeWidget(FRACONTATOS_PRINCIPAL);
    auto *outros = static_cast<QGridLayout *>(FRAOUTROS->layout());
    outros->addWidget(FRACONTATOS_PRINCIPAL, 1, 0, 1, 4);
    // The frame, its dates and the lists fit the window's inside, its frame
    // taken off the 12000 by 9000 twips.
    outros->setVerticalSpacing(4);
    vc->insertWidget(0, FRAOUTROS);
    // The lists' own frame needs no second "OUTROS" caption under it.
    FRACONTATOS_OUTROS->setTitle(QString());
    TABINFO->setTabBarAutoHide(true);
}

// Hides a field and the caption at the start of its row.
void TelaDiaDia::ocultarLinha(QGridLayout *g, QWidget *w) {
    w->hide();
    int linha, coluna, linhas, colunas;
    g->getItemPosition(g->indexOf(w), &linha, &coluna, &linhas, &colunas);
    if (QLayoutItem *rotulo = g->itemAtPosition(linha, 0))
        if (rotulo->widget() && rotulo->widget() != w) rotulo->widget()->hide();
}

void TelaDiaDia::aposIdentificar() {
    TelaEntidade::aposIdentificar();
    const QString &cadastro = perfil().cadastroNovo;
    if (!perfil().cadastroNaTela || cadastro.isEmpty()) return;
    // Its kind, with the entity type and the plain kind, at every start.
    if (CMBCADASTRO->findText(cadastro) < 0) CMBCADASTRO->addItem(cadastro);
    CMBCADASTRO->setCurrentText(cadastro);
    LBLIDtRS = QString::number(perfil().idtRS);
    LBLIDcRS = QStringLiteral("1");
}

// The street kept as text goes with the street's label.
void TelaDiaDia::blocoLimpar() {
    if (limpeza().limpa(QStringLiteral("LBLENDERECO"))) m_rua.clear();
}

void TelaDiaDia::blocoMostrarObjetos() {
    // No status flags of the modules: only the record's status code.
    FRAMOSTRA->hide();
    // The income source's kind only names the register.
    if (perfil().cadastroNaTela && modoEh({"INCLUIR"})) CMBCADASTRO->setEnabled(false);
}

void TelaDiaDia::blocoParaRegistro(RegistroEntidade &r) {
    // No class and no documents.
    for (const char *c : {"CLASSE", "CNPJ", "CPF", "IE", "RG", "indIEDest"}) r.definir(QString::fromLatin1(c), QVariant());
    if (!perfil().enderecoLivre()) return;
    const BlocoEndereco *e = endPrincipal;
    // A street shown is the one the postal code or the row gave; its street
    // kind is written by neither statement.
    r.definir(QStringLiteral("ENDERECO"), e->LBLENDERECO->text().isEmpty() ? QVariant() : textoOuNulo(m_rua.left(100)));
    r.definir(QStringLiteral("BAIRRO"), textoOuNulo(e->LBLBAIRRO->text().left(60)));
    r.definir(QStringLiteral("CIDADE"), textoOuNulo(e->LBLCIDADE->text().left(60)));
}

void TelaDiaDia::blocoMostrarDados(const Recordset &rs) {
    if (!perfil().enderecoLivre()) return;
    // The address as the row holds it: its street after the kind its
    // street-kind code names, its neighbourhood and city.
    BlocoEndereco *e = endPrincipal;
    m_rua = rs.texto(QStringLiteral("ENDERECO_LINHA"));
    e->LBLCLG = rs.texto(QStringLiteral("CLG_LINHA"));
    // A street with no street kind leaves the label as it was.
    if (m_rua.isEmpty()) e->LBLENDERECO->clear();
    else if (!rs.nulo(QStringLiteral("LOGRADOURO")))
        e->LBLENDERECO->setText(rs.texto(QStringLiteral("LOGRADOURO")) + QLatin1Char(' ') + m_rua);
    e->LBLBAIRRO->setText(rs.texto(QStringLiteral("BAIRRO_LINHA")));
    e->LBLCIDADE->setText(rs.texto(QStringLiteral("CIDADE_LINHA")));
}

QString TelaDiaDia::blocoSelecao() const {
    return perfil().enderecoLivre() ? QStringLiteral(", A.ENDERECO AS ENDERECO_LINHA, A.CLG AS CLG_LINHA, A.BAIRRO AS BAIRRO_LINHA, "
                                       "A.CIDADE AS CIDADE_LINHA")
                      : QString();
}

}  // namespace korv
