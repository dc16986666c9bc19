#pragma once
// The desk calculator's adding-machine rules, apart from its widgets: an
// entry of keyed digits, the first operand, a running subtotal, a total and
// a paper tape that only grows.
#include <QString>
#include <QStringList>

namespace korv {

class MaquinaSomar {
public:
    // Words of the pending operation.
    static inline const char *const SOMANDO = "SOMANDO VALORES";
    static inline const char *const SUBTRAINDO = "SUBTRAINDO VALORES";
    static inline const char *const MULTIPLICANDO = "MULTIPLICANDO VALORES";
    static inline const char *const DIVIDINDO = "DIVIDINDO VALORES";
    static inline const char *const PORCENTAGEM = "PORCENTAGEM DE VALORES";

    // The longest entry accepted: more digits than a double holds exactly
    // would only print noise.
    static constexpr int MAX_DIGITOS = 15;

    // A digit key; false when the key should first warn that a total is
    // shown (keys 1 to 7 while the total is on screen). The digit is
    // appended in both cases.
    bool digito(int d);
    // "+", "-", "*", "%": operation keys; "/" the division key. An operation
    // key or "=" whose result passes the range of a double is refused: it
    // records nothing and changes nothing.
    void operacao(QChar sinal);
    void igual();
    void limpa();
    void ce();

    QString entrada() const { return m_entrada; }
    // After a total the subtotal label shows the total ("0" included).
    QString textoSubtotal() const {
        if (m_totalVisivel && m_mostrouTotal) return numero(m_subtotal);
        return m_subtotal == 0 ? QString() : numero(m_subtotal);
    }
    QString textoTotal() const { return m_mostrouTotal ? numero(m_total) : QString(); }
    QString operacaoPendente() const { return m_operacao; }
    QString legendaEntrada() const { return m_legenda; }
    bool totalVisivel() const { return m_totalVisivel; }
    bool imprimirVisivel() const { return m_imprimir; }
    const QStringList &fita() const { return m_fita; }
    double total() const { return m_total; }

    // A number as the workstation's general format writes it: no thousands
    // separator, its own decimal separator.
    static QString numero(double v);

private:
    double valorEntrada() const { return m_entrada.isEmpty() ? 0.0 : m_entrada.toDouble(); }
    void registrarOperacao(QChar sinal);
    // What the subtotal and the total steps would give for the pending
    // words and the entry's value, nothing changed.
    double subtotalCom(const QString &op, double e) const;
    double totalCom(const QString &op, double e) const;
    void calcularSubtotal();
    void calcularTotal();
    void limparCampos();

    QString m_entrada;
    double m_primeiro = 0;  // kept to four decimal places
    double m_subtotal = 0;
    double m_total = 0;
    bool m_mostrouTotal = false;
    QString m_operacao;
    QString m_legenda;
    bool m_totalVisivel = false;
    bool m_imprimir = false;
    QStringList m_fita;
};

}  // namespace korv
