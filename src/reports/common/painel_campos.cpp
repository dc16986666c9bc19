/*
 * Builds the controls of a filter panel from a table of CampoFiltro rows and keeps the code behind
 * each chosen name. The constructor makes the widgets and files them in hashes by control name,
 * with the codes filed by label name. encherListas later fills the combos, and a pick runs
 * escolher, which looks the name up, stores the code through setCodigo, calls the aposEscolha hook
 * and may start a new search. Codes are written through setCodigo after construction, so the
 * stored value and the label on view stay equal.
 */
#include "reports/common/painel_campos.h"

#include "core/banco.h"
#include "core/combos.h"
#include "core/globais.h"
#include "reports/common/produto_filtros_dados.h"
#include "reports/common/tela_relatorio.h"
#include "ui/kit.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QPushButton>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace korv {

// Only the caption and the frame name are read as UTF-8, so accents belong in those two; the other
// texts must be plain ASCII. Fields not set here keep the defaults of CampoFiltro, such as a list
// filled from the table.
CampoFiltro campoLista(const char *combo, const char *legenda, const char *quadro, const char *tabela,
                       const char *nome, const char *codigo, const char *rotulo, bool rotuloVisivel) {
    CampoFiltro f;
    f.combo = QString::fromLatin1(combo);
    f.legenda = QString::fromUtf8(legenda);
    f.quadro = QString::fromUtf8(quadro);
    f.tabela = QString::fromLatin1(tabela);
    f.colunaNome = QString::fromLatin1(nome);
    f.colunaCodigo = QString::fromLatin1(codigo);
    f.rotulo = QString::fromLatin1(rotulo);
    f.rotuloVisivel = rotuloVisivel;
    return f;
}

PainelCampos::PainelCampos(TelaRelatorio &tela, const QVector<CampoFiltro> &campos, QObject *pai)
    : QObject(pai ? pai : &tela), m_tela(tela), m_campos(campos) {
    for (const CampoFiltro &f : m_campos) {
        QGroupBox *q = tela.quadroDaTela(f.quadro);
        // A field whose frame the screen lacks gets no control and no hash entry, so combo() gives
        // null for it and codigo() an empty text.
        if (!q) continue;
        RotuloClicavel *leg = nullptr;
        // Check boxes and buttons carry the caption themselves, and an inner frame gets none.
        if (!f.legenda.isEmpty() && f.tipo != CampoFiltro::Tipo::Quadro && f.tipo != CampoFiltro::Tipo::Marca &&
            f.tipo != CampoFiltro::Tipo::Botao) {
            leg = new RotuloClicavel(f.legenda, q);
            // Without a name of its own the caption swaps the first three letters for LBLM:
            // CMBMARCA gives LBLMMARCA.
            leg->setObjectName(f.nomeLegenda.isEmpty() ? QStringLiteral("LBLM") + f.combo.mid(3) : f.nomeLegenda);
            m_legendas.insert(f.combo, leg);
        }
        // Other kinds are filed in m_outros, get no code entry and no pick handler, and end at the
        // continue below.
        if (f.tipo != CampoFiltro::Tipo::Combo) {
            QWidget *w = nullptr;
            switch (f.tipo) {
            case CampoFiltro::Tipo::Caixa:
                w = kit::caixa(q, f.combo);
                break;
            case CampoFiltro::Tipo::Marca:
                w = kit::marca(q, f.combo, f.legenda);
                break;
            case CampoFiltro::Tipo::Botao:
                w = kit::botao(q, f.combo, f.legenda);
                break;
            default:
                w = tela.quadroDaTela(f.combo);
                if (w) {
                    // Qt hides a widget when its parent changes, so the frame has to be shown
                    // again.
                    w->setParent(q);
                    w->setVisible(true);
                }
                break;
            }
            if (!w) continue;
            w->setObjectName(f.combo);
            m_outros.insert(f.combo, w);
            QLabel *rot = nullptr;
            if (!f.rotulo.isEmpty() && f.rotuloVisivel) {
                rot = kit::rotulo(q, f.rotulo, {}, {.moldura = QFrame::Panel});
                m_visiveis.insert(f.rotulo, rot);
            }
            if (f.tipo == CampoFiltro::Tipo::Quadro) colocarLargo(f.quadro, w);
            else colocar(f.quadro, leg, w, rot);
            continue;
        }
        QComboBox *c = kit::combo(q, f.combo, {.editavel = true, .somenteEscolha = f.soEscolha});
        if (f.soEscolha) abrirListaAoClicar(c);
        c->setMinimumWidth(220);
        m_combos.insert(f.combo, c);
        QLabel *rot = nullptr;
        if (!f.rotulo.isEmpty()) {
            // The code starts empty and is registered even when its label is not shown.
            m_codigos.insert(f.rotulo, QString());
            if (f.rotuloVisivel) {
                rot = kit::rotulo(q, f.rotulo, {}, {.moldura = QFrame::Panel, .minLargura = 50});
                m_visiveis.insert(f.rotulo, rot);
            }
        }
        colocar(f.quadro, leg, c, rot);
        const QString nome = f.combo;
        // The activated signal comes from user picks only, so filling a list or setting its text
        // from code starts no lookup.
        connect(c, &QComboBox::activated, this, [this, nome](int) { escolher(nome); });
        tela.escolhaSoPelaLista(c);
    }
}

const CampoFiltro *PainelCampos::campo(const QString &combo) const {
    for (const CampoFiltro &f : m_campos)
        if (f.combo == combo) return &f;
    return nullptr;
}

QString PainelCampos::codigoAchado(const QString &combo, const std::optional<QString> &achado) const {
    if (achado) return *achado;
    const CampoFiltro *f = campo(combo);
    return f && f->naoAchadoVazio ? QString() : QStringLiteral("0");
}

void PainelCampos::setCodigo(const QString &rotulo, const QString &valor) {
    m_codigos.insert(rotulo, valor);
    if (QLabel *l = m_visiveis.value(rotulo)) l->setText(valor);
}

// The grid is made on first use and then cached; a grid the frame already has is reused, and new
// rows go below its own.
QGridLayout *PainelCampos::grade(const QString &quadro) {
    if (QGridLayout *g = m_grades.value(quadro)) return g;
    QGroupBox *q = m_tela.quadroDaTela(quadro);
    if (!q) return nullptr;
    auto *g = qobject_cast<QGridLayout *>(q->layout());
    if (!g) g = new QGridLayout(q);
    g->setColumnStretch(1, 1);
    m_grades.insert(quadro, g);
    return g;
}

void PainelCampos::colocar(const QString &quadro, QWidget *legenda, QWidget *w, QWidget *rotulo) {
    QGridLayout *g = grade(quadro);
    if (!g) return;
    const int linha = g->rowCount();
    if (legenda) g->addWidget(legenda, linha, 0);
    if (w) g->addWidget(w, linha, 1);
    if (rotulo) g->addWidget(rotulo, linha, 2);
}

void PainelCampos::colocarLargo(const QString &quadro, QWidget *w) {
    QGridLayout *g = grade(quadro);
    if (g) g->addWidget(w, g->rowCount(), 0, 1, 3);
}

// Only visibility changes: the code of a hidden level stays in m_codigos until setCodigo empties
// it.
void PainelCampos::mostrarNivel(const QString &combo, bool visivel) {
    if (QComboBox *c = m_combos.value(combo)) c->setVisible(visivel);
    if (QLabel *l = m_legendas.value(combo)) l->setVisible(visivel);
    if (const CampoFiltro *f = campo(combo))
        if (QLabel *r = m_visiveis.value(f->rotulo)) r->setVisible(visivel);
}

void PainelCampos::encherListas() {
    for (const CampoFiltro &f : m_campos) {
        QComboBox *c = m_combos.value(f.combo);
        if (!c || f.tipo != CampoFiltro::Tipo::Combo) continue;
        switch (f.lista) {
        case CampoFiltro::Lista::Tabela:
            CARREGAR_COMBO(c, f.tabela, f.colunaNome);
            break;
        case CampoFiltro::Lista::SimNao:
            c->clear();
            c->addItems({QStringLiteral("SIM"), QString::fromUtf8("NÃO")});
            break;
        case CampoFiltro::Lista::Itens:
            c->clear();
            c->addItems(f.itens);
            break;
        // This continue belongs to the loop, so such a field also keeps its text and its code.
        case CampoFiltro::Lista::Nenhuma:
            continue;
        }
        // Set after the fill, because Qt selects the first item added to an empty combo; an empty
        // starting text thus shows no choice.
        c->setEditText(f.textoInicial);
        // A list filled again shows no choice: its code no longer filters,
        // on a panel that does not keep it.
        if (encherLimpaCodigos && !f.rotulo.isEmpty()) setCodigo(f.rotulo, QString());
        // Must follow the clearing above, or the code this pick finds would be wiped.
        if (f.clicaAposEncher) escolher(f.combo);
    }
}

void PainelCampos::escolher(const QString &combo) {
    const CampoFiltro *f = campo(combo);
    QComboBox *c = m_combos.value(combo);
    if (!f || !c) return;
    m_tela.rotina((combo + QStringLiteral("_Click")).toLatin1().constData(), [&] {
        const QString nome = c->currentText();
        // An empty text normally ends here: the old code stays, and neither the hook nor a search
        // runs.
        if (nome.isEmpty() && !f->mesmoVazio) return;
        if (!f->buscaPropria && !f->tabela.isEmpty() && !f->rotulo.isEmpty()) {
            Conexao &con = banco(QStringLiteral("KORVANDE"));
            const auto codigo =
                codigoDoNome(con, {f->tabela, f->colunaNome, f->colunaCodigo, QString(), QVariant(), false}, nome);
            FECHAR_CONEXAO();
            setCodigo(f->rotulo, codigoAchado(combo, codigo));
        }
        // The code is stored and the connection closed by now, so the hook and the search see the
        // new code. A field with buscaPropria has had no lookup yet and relies on this hook for
        // it.
        if (aposEscolha) aposEscolha(combo);
        if (f->atualiza) m_tela.ATUALIZAR_PESQUISA();
    });
}

}  // namespace korv
