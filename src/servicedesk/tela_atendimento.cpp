/*
 * Runs the steps that the service desk's screens share, from load and identification to number
 * entry, cancel and exit, each handed to rotina as a lambda under a routine name. The table given
 * to the constructor turns such names into location codes. LBLPROCESSO carries the mode into a
 * start, so it is set before INICIAR_TELA runs.
 */
#include "servicedesk/tela_atendimento.h"

#include "core/globais.h"
#include "ui/kit.h"

#include <QLabel>
#include <QLineEdit>

namespace korv {

TelaAtendimento::TelaAtendimento(int formulario, const QList<CodigoRotina> &codigos)
    : m_formulario(formulario), m_codigos(codigos) {
    guardaDoCiclo(Guarda::Ciclo);
}

QList<TelaAtendimento::CodigoRotina> TelaAtendimento::rotinasDoProtocolo(const QString &prefixo,
                                                                         std::initializer_list<CodigoRotina> outras) {
    QList<CodigoRotina> r{{"Form_Load", prefixo + QStringLiteral("00000")},
                          {"IDENTIFICAR_FORMULARIO", prefixo + QStringLiteral("00001")},
                          {"INICIAR_TELA", prefixo + QStringLiteral("00002")},
                          {"CMBSEL_Click", prefixo + QStringLiteral("00009")},
                          {"TXTNUMERO_KeyPress", prefixo + QStringLiteral("00023")}};
    r.append(QList<CodigoRotina>(outras));
    return r;
}

// Matches the exact name and takes the first hit; a routine absent from the table gives an empty
// string.
QString TelaAtendimento::localDe(const QString &rotina) const {
    for (const auto &[nome, codigo] : m_codigos)
        if (rotina == QLatin1String(nome)) return codigo;
    return {};
}

// Answers for CMBSEL_Click alone: Form_Load gives an empty string here even when the table lists
// it.
QString TelaAtendimento::localDaRotina(const QString &rotina) const {
    return rotina == QLatin1String("CMBSEL_Click") ? localDe(rotina) : QString();
}

void TelaAtendimento::identificar() {
    rotina("IDENTIFICAR_FORMULARIO", [this] {
        IDENTIFICAR_FORMULARIO(numeroFormulario());
        if (LBLSELECAO_) LBLSELECAO_->setText(LBLSELECAO);
    });
}

void TelaAtendimento::carregar(const std::function<void()> &globais) {
    rotina("Form_Load", [&] {
        // At the desktop's top left, 12000 by 9000 twips, at every load.
        move(0, 0);
        tamanhoExterno(12000, 9000);
        globais();
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaAtendimento::numeroDigitado(QLineEdit *numero, const std::function<void()> &consiste) {
    rotina("TXTNUMERO_KeyPress", [&] {
        if (numero->text().isEmpty()) return;
        LBLPROCESSO = QStringLiteral("SEL");
        consiste();
        // The check answers through the global FLAG_CONSISTE. On "VER" the return skips
        // INICIAR_TELA, so the screen is not restarted for a refused number.
        if (FLAG_CONSISTE == QStringLiteral("VER")) {
            numero->clear();
            numero->setFocus();
            return;
        }
        INICIAR_TELA();
    });
}

void TelaAtendimento::voltarAoInicio(const char *nome) {
    rotina(nome, [this] {
        LBLPROCESSO = QStringLiteral("INICIAR");
        INICIAR_TELA();
    });
}

void TelaAtendimento::sair(const char *nome) {
    rotina(nome, [this] { descarregar(); });
}

}  // namespace korv
