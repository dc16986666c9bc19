// The look every report and query screen shares: the bold captions, the
// navy prompts on pale green, the picker's and the grouping page's colours.
#include "reports/common/tela_relatorio.h"

#include "ui/kit.h"
#include "ui/painel_pesquisa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace korv {

namespace {

QFont negrito(QFont f, qreal pontos) {
    f.setBold(true);
    f.setPointSizeF(pontos);
    return f;
}

// What `muda` does to the frame alone: its contents keep the font and the
// colours they show now.
template <class F>
void soNoQuadro(QWidget *quadro, F muda) {
    QList<std::tuple<QWidget *, QFont, QPalette>> filhos;
    for (QWidget *c : quadro->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) filhos.append({c, c->font(), c->palette()});
    muda(quadro);
    // Set as their own, so that the frame's font and colours no longer
    // reach them.
    for (auto &[c, fonte, paleta] : filhos) {
        fonte.setBold(fonte.bold());
        fonte.setPointSizeF(fonte.pointSizeF());
        c->setFont(fonte);
        for (QPalette::ColorRole papel : {QPalette::Text, QPalette::WindowText})
            paleta.setColor(papel, paleta.color(papel));
        c->setPalette(paleta);
    }
}

}  // namespace

void TelaRelatorio::aplicarAparencia() {
    const QFont base = font();
    const QColor marinho(0, 0, 128);
    // The frames' captions: bold 9.75 points on the option, view and
    // period frames, navy there and on the picker's two frames.
    for (QGroupBox *g : {FRAOPCAO, FRARELATORIO, FRADATAS, FRARAZAOSOCIAL, FRAMOSTRARRS}) {
        const bool grande = g == FRAOPCAO || g == FRARELATORIO || g == FRADATAS;
        soNoQuadro(g, [&](QWidget *w) {
            if (grande) w->setFont(negrito(base, 9.75));
            QPalette p = w->palette();
            p.setColor(QPalette::Text, marinho);
            p.setColor(QPalette::WindowText, marinho);
            w->setPalette(p);
        });
    }
    // The prompts of the search page: navy on pale green, centred but for
    // the ordering's and the period's value captions. The variant's caption
    // stands at its top, clear of the list that covers its foot.
    const QString prompt = QStringLiteral("color: rgb(0, 0, 128); background-color: rgb(192, 255, 192)");
    const Qt::Alignment centro = Qt::AlignCenter, alto = Qt::AlignHCenter | Qt::AlignTop;
    const struct {
        const char *nome;
        qreal pontos;
        Qt::Alignment alinhamento;
        const char *parte;  // the part of the label array that may name it instead
    } prompts[] = {{"LBLMORDENAR", 9.75, {}, "ordenar"}, {"LBLMRELATORIO", 9.75, alto, nullptr},
                   {"LBLMFILTRAR", 9.75, centro, "filtrar"}, {"Label1", 9.75, centro, nullptr},
                   {"LBLMSETSERV", 9.75, centro, nullptr}, {"LBLMDATA", 8.25, centro, nullptr},
                   {"LBLINICIO", 8.25, {}, nullptr},       {"LBLFIM", 8.25, {}, nullptr}};
    for (const auto &r : prompts)
        if (auto *l = findChild<QLabel *>(r.parte ? nomeOuElemento(r.nome, QString::fromLatin1(r.parte))
                                                  : QString::fromLatin1(r.nome))) {
            l->setStyleSheet(prompt);
            l->setFont(negrito(base, r.pontos));
            if (r.alinhamento) l->setAlignment(r.alinhamento);
        }
    LBLMSELFILTRO->setStyleSheet(prompt);
    LBLMSELFILTRO->setFont(negrito(base, 8.25));
    LBLMSELFILTRO->setAlignment(Qt::AlignCenter);
    if (LBLGRID) {
        LBLGRID->setFont(negrito(base, 9.75));
        LBLGRID->setAlignment(Qt::AlignCenter);
        QPalette p = LBLGRID->palette();
        p.setColor(QPalette::WindowText, marinho);
        LBLGRID->setPalette(p);
    }
    // The address prompts in bold 8.25 points.
    for (QLabel *l : FRACIDADEBAIRRO->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) l->setFont(negrito(base, 8.25));
    // The kind prompt on the buttons' shadow colour, the chosen name on
    // green, each in a fixed border.
    LBLTIPORS->setFrameShape(QFrame::Box);
    LBLRAZAOSOCIAL->setFrameShape(QFrame::Box);
    LBLTIPORS->setFont(negrito(base, 9.75));
    LBLTIPORS->setAlignment(Qt::AlignCenter);
    LBLTIPORS->setStyleSheet(QStringLiteral("background-color: palette(dark)"));
    LBLRAZAOSOCIAL->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0)"));
    // The view options and the grouping boxes in bold 9.75 points; the
    // grouping help framed in bold 12 points on orange.
    for (QRadioButton *o : {OPTANALITICO, OPTSINTETICO}) o->setFont(negrito(base, 9.75));
    for (QCheckBox *c : FRAAGRUPAMENTO->findChildren<QCheckBox *>()) c->setFont(negrito(base, 9.75));
    LBLAJUDASINTETICO->setFont(negrito(base, 12));
    LBLAJUDASINTETICO->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 0); border: 1px solid black"));
    // The address frame's clear button on light yellow.
    QPalette amarelo = BTLIMPARPESQUISA->palette();
    amarelo.setColor(QPalette::Button, QColor(255, 255, 128));
    BTLIMPARPESQUISA->setPalette(amarelo);
}

}  // namespace korv
