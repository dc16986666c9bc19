#include "registers/common/cadastro_status.h"

#include "registers/common/cadastro_servicos.h"
#include "ui/kit.h"

#include <QGridLayout>

namespace korv {

namespace {
const int VERMELHO = 255, VERDE = 49152, LARANJA = 33023;

void pintar(QLabel *l, int cor) {
    l->setProperty("cor", cor);
    const QColor c(cor & 0xff, (cor >> 8) & 0xff, (cor >> 16) & 0xff);
    l->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
}
}  // namespace

PainelStatus::PainelStatus(const QString &titulo, const StatusCadastro &status, QWidget *parent)
    : QGroupBox(titulo, parent), m_status(status) {
    setObjectName(QStringLiteral("FRAMOSTRA"));
    const int n = int(status.areas.size());
    if (status.lugares.size() == n && n > 0) {
        montarNosLugares();
        return;
    }
    auto *g = new QGridLayout(this);
    for (int i = 0; i < n; ++i) {
        auto *legenda = new QLabel(status.areas[i].second, this);
        legenda->setToolTip(status.dicas.value(i));
        g->addWidget(legenda, 0, i);
        auto *b = new QLabel(this);
        b->setObjectName(status.areas[i].first);
        b->setMinimumHeight(19);
        b->setProperty("cor", 0x8080ff);
        b->setStyleSheet(QStringLiteral("background-color: #ff8080"));
        g->addWidget(b, 1, i);
        caixas << b;
    }
    g->addWidget(new QLabel(QStringLiteral("SPS"), this), 2, 0);
    LBLSTATUSKORVANDE = new QLabel(this);
    LBLSTATUSKORVANDE->setObjectName(QStringLiteral("LBLSTATUSKORVANDE"));
    LBLSTATUSKORVANDE->setStyleSheet(QStringLiteral("background-color: yellow"));
    g->addWidget(LBLSTATUSKORVANDE, 2, 1, 1, qMax(1, n - 3));
    LBLSTATUSPARADO = new QLabel(this);
    LBLSTATUSPARADO->setObjectName(QStringLiteral("LBLSTATUSPARADO"));
    LBLSTATUSPARADO->setStyleSheet(QStringLiteral("background-color: orange"));
    g->addWidget(LBLSTATUSPARADO, 2, qMax(2, n - 2), 1, 2);
}

// The boxes at the member's own places: the captions in one row, the boxes
// (285 twips high) under them, the two status texts in the row below.
void PainelStatus::montarNosLugares() {
    const StatusCadastro &status = m_status;
    const int alto = 285;
    const auto &linhas = status.linhas;
    auto fonte = [&status](QLabel *l, qreal pontos) {
        if (!status.fonteDoQuadro) return;
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(pontos);
        l->setFont(f);
    };
    int direita = 0;
    for (int i = 0; i < int(status.areas.size()); ++i) {
        const auto [esquerda, largura] = status.lugares[i];
        auto *legenda = new QLabel(status.areas[i].second, this);
        legenda->setToolTip(status.dicas.value(i));
        fonte(legenda, 8.25);
        kit::colocar(legenda, esquerda, linhas.legenda, largura, linhas.altoLegenda);
        auto *b = new QLabel(this);
        b->setObjectName(status.areas[i].first);
        b->setProperty("cor", 0x8080ff);
        b->setStyleSheet(QStringLiteral("background-color: #ff8080"));
        fonte(b, 9.75);
        kit::colocar(b, esquerda, linhas.caixa, largura, alto);
        caixas << b;
        direita = qMax(direita, esquerda + largura);
    }
    auto *sps = new QLabel(QStringLiteral("SPS"), this);
    if (status.fonteDoQuadro) sps->setStyleSheet(QStringLiteral("background-color: #ffffc0"));
    kit::colocar(sps, 120, linhas.texto, linhas.larguraSps ? linhas.larguraSps : qMax(0, status.lugarTexto.first - 120),
                 alto);
    LBLSTATUSKORVANDE = new QLabel(this);
    LBLSTATUSKORVANDE->setObjectName(QStringLiteral("LBLSTATUSKORVANDE"));
    LBLSTATUSKORVANDE->setStyleSheet(QStringLiteral("background-color: yellow"));
    fonte(LBLSTATUSKORVANDE, 9.75);
    kit::colocar(LBLSTATUSKORVANDE, status.lugarTexto.first, linhas.texto, status.lugarTexto.second, alto);
    LBLSTATUSPARADO = new QLabel(this);
    LBLSTATUSPARADO->setObjectName(QStringLiteral("LBLSTATUSPARADO"));
    LBLSTATUSPARADO->setStyleSheet(QStringLiteral("background-color: orange"));
    fonte(LBLSTATUSPARADO, 9.75);
    kit::colocar(LBLSTATUSPARADO, status.lugarNome.first, linhas.texto, status.lugarNome.second, alto);
    direita = qMax(direita, status.lugarNome.first + status.lugarNome.second);
    setMinimumSize(kit::px(direita + 120), kit::px(linhas.texto + alto + 120));
}

int PainelStatus::corDe(const QLabel *l) { return l->property("cor").toInt(); }

void PainelStatus::mostrar(const QString &sps) {
    if (!sps.isEmpty())
        LBLSTATUSKORVANDE->setText(servicos::BUSCAR_STATUS(QStringLiteral("KORVANDE"), qint16(sps.toInt())));
    // One box (marketing, relationship) keeps its colour unless its own letter repaints it.
    const int n = int(caixas.size());
    for (int i = 0; i < n; ++i)
        if (i != m_status.caixaPreservada) pintar(caixas[i], VERMELHO);
    if (sps.isEmpty()) {
        LBLSTATUSPARADO->clear();
        LBLSTATUSKORVANDE->clear();
        return;
    }
    // A member without status flags shows only the status name.
    const QString p = m_status.palavra ? m_status.palavra(qint16(sps.toInt())) : QString();
    for (int i = 0; i < n && i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == QLatin1Char('E')) pintar(caixas[i], VERMELHO);
        else if (c == QLatin1Char('A')) pintar(caixas[i], VERDE);
        else if (c == QLatin1Char('L')) pintar(caixas[i], LARANJA);
    }
    LBLSTATUSPARADO->setText(p.mid(n, 40));
    QFont f = LBLSTATUSKORVANDE->font();
    f.setPointSize(LBLSTATUSKORVANDE->text().size() >= 55 ? 8 : 10);
    LBLSTATUSKORVANDE->setFont(f);
    if (LBLSTATUSPARADO->text().size() >= 16) {
        QFont g = LBLSTATUSPARADO->font();
        g.setPointSize(8);
        LBLSTATUSPARADO->setFont(g);
    }
}

}  // namespace korv
