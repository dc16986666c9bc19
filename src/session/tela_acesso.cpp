#include "session/tela_acesso.h"

#include "session/login_teclas.h"

#include <QGroupBox>
#include <QLineEdit>

namespace korv {

namespace {

const QString BUSCA_ENTER = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
const QString BUSCA_DETALHADA = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");

}  // namespace

TelaAcesso::TelaAcesso(const Identidade &id) : m_id(id) { guardaDoCiclo(Guarda::Ciclo); }

QString TelaAcesso::localDe(const QString &rotina) const {
    if (rotina == QLatin1String("INICIAR_TELA")) return QString::fromLatin1(m_id.iniciar);
    if (rotina == QLatin1String("IDENTIFICAR_FORMULARIO")) return QString::fromLatin1(m_id.identificar);
    return {};
}

void TelaAcesso::identificar() {
    tratar(m_id.identificar, "IDENTIFICAR_FORMULARIO", [&] {
        CMBSEL->clear();
        IDENTIFICAR_FORMULARIO(m_id.formulario);
        aposIdentificar();
    });
}

void TelaAcesso::ligarPesquisa(QLineEdit *caixa, QGroupBox *quadro, const char *localEnter, const char *localMudanca,
                               const std::function<void()> &carregar) {
    new FiltroTeclas(caixa, [this, caixa, localEnter, carregar](QKeyEvent *k) {
        if (ehTecla(k, QLatin1Char(','))) return true;
        if (!ehEnter(k)) return false;
        tratar(localEnter, "TXTPESQUISA_KeyPress", [&] {
            if (!caixa->text().isEmpty()) carregar();
        });
        return true;
    });
    connect(caixa, &QLineEdit::textChanged, this, [this, caixa, quadro, localMudanca, carregar] {
        tratar(localMudanca, "TXTPESQUISA_Change", [&] {
            if (quadro->title() == BUSCA_DETALHADA && !caixa->text().isEmpty())
                carregar();
        });
    });
}

void TelaAcesso::alternarBusca(QGroupBox *quadro) {
    if (quadro->title() == BUSCA_ENTER)
        quadro->setTitle(BUSCA_DETALHADA);
    else if (quadro->title() == BUSCA_DETALHADA)
        quadro->setTitle(BUSCA_ENTER);
}

}  // namespace korv
