/*
 * Gives access screens a shared user search and the location codes of their start. A derived
 * screen passes its form number and codes, builds FRAGRID and TXTPESQUISA, then calls the helpers
 * here to add the match options and tie the box to its own load function. FRAGRID's caption is the
 * shared state: it decides whether typing alone runs a search.
 */
#include "session/tela_acesso.h"

#include "session/login_teclas.h"
#include "session/usuario_lista.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace korv {

namespace {

// Captions are compared whole, so a screen that sets FRAGRID's title itself must repeat this text
// to the letter, with its two spaces after DIGITE.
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

void TelaAcesso::montarOpcoesBusca() {
    OPTQQPARTE = new QRadioButton(QStringLiteral("Q.Q PARTE"), FRAGRID);
    OPTCOMECA = new QRadioButton(QStringLiteral("COMEÇO"), FRAGRID);
    OPTFIM = new QRadioButton(QStringLiteral("FIM"), FRAGRID);
    OPTQQPARTE->setChecked(true);
}

QString TelaAcesso::padraoDaPesquisa() const {
    return padraoBusca(TXTPESQUISA->text(), OPTCOMECA->isChecked() ? Casamento::Comeco
                                            : OPTFIM->isChecked()  ? Casamento::Fim
                                                                   : Casamento::QualquerParte);
}

// Both code pointers are kept by the connected functions, so they must live as long as the screen,
// as string literals do.
void TelaAcesso::ligarPesquisa(const char *localEnter, const char *localMudanca, const std::function<void()> &carregar) {
    new FiltroTeclas(TXTPESQUISA, [this, localEnter, carregar](QKeyEvent *k) {
        if (ehTecla(k, QLatin1Char(','))) return true;
        if (!ehEnter(k)) return false;
        tratar(localEnter, "TXTPESQUISA_KeyPress", [&] {
            if (!TXTPESQUISA->text().isEmpty()) carregar();
        });
        return true;
    });
    // Clearing the box from code fires textChanged too; the test for an empty text keeps that from
    // loading the list.
    connect(TXTPESQUISA, &QLineEdit::textChanged, this, [this, localMudanca, carregar] {
        tratar(localMudanca, "TXTPESQUISA_Change", [&] {
            if (FRAGRID->title() == BUSCA_DETALHADA && !TXTPESQUISA->text().isEmpty()) carregar();
        });
    });
}

void TelaAcesso::alternarBusca() {
    if (FRAGRID->title() == BUSCA_ENTER)
        FRAGRID->setTitle(BUSCA_DETALHADA);
    else if (FRAGRID->title() == BUSCA_DETALHADA)
        FRAGRID->setTitle(BUSCA_ENTER);
}

}  // namespace korv
