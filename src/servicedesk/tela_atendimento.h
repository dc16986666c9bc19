#pragma once
// What the service desk's screens share: the form number and the table of
// the location codes of their own routines; the start as a whole under one
// handler (each routine of it carries its own); the load that sets the
// screen's globals and starts it; the identity shown above the operations;
// the cancel and exit buttons. The two protocol screens also share the
// frame where the protocol number is typed and what its Enter does.
#include "ui/tela.h"

#include <QList>
#include <functional>
#include <initializer_list>
#include <utility>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace korv {

class TelaAtendimento : public TelaCiclo {
    Q_OBJECT
public:
    // A routine of the screen and its location code.
    using CodigoRotina = std::pair<const char *, QString>;
    // The routines of the start of a protocol screen, each code the screen's
    // prefix and the routine's number ("S-0224-" and "00023"), and its others.
    static QList<CodigoRotina> rotinasDoProtocolo(const QString &prefixo,
                                                  std::initializer_list<CodigoRotina> outras);

    // The procedure's name above the operations (none: the screen shows it nowhere).
    QLabel *LBLSELECAO_ = nullptr;

    // The catalogue lookup of the operations combo records the screen's own
    // code, when its table names one.
    QString localDaRotina(const QString &rotina) const override;

protected:
    TelaAtendimento(int formulario, const QList<CodigoRotina> &codigos);

    int numeroFormulario() const override { return m_formulario; }
    QString localDe(const QString &rotina) const override;
    // "IDENTIFICAR_FORMULARIO" under its own code; then the procedure's name shown.
    void identificar() override;

    // Form_Load: the screen's own globals set, then the start in "INICIAR".
    void carregar(const std::function<void()> &globais);
    // The protocol number typed and Enter ("TXTNUMERO_KeyPress"): the number
    // checked in "SEL"; one not found is cleared for another try, one found
    // is shown.
    void numeroDigitado(QLineEdit *numero, const std::function<void()> &consiste);
    // The frame where the protocol number is typed (kit::quadroNumero).
    static inline const QString TITULO_NUMERO = QStringLiteral("INFORME O NUMERO DO PROTOCOLO E TECLE ENTER");
    static inline const QString ROTULO_NUMERO = QStringLiteral("PROTOCOLO");
    // The cancel button, as the routine `nome`: the screen back to its start.
    void voltarAoInicio(const char *nome);
    // The exit button, as the routine `nome`: the screen unloaded.
    void sair(const char *nome);

private:
    int m_formulario;
    QList<CodigoRotina> m_codigos;
};

}  // namespace korv
