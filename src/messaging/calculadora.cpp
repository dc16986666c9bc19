/*
 * Works the calculator as a small state machine fed by key presses. Digits gather in an entry
 * text; an operation key folds that entry into the first operand or the running subtotal, and the
 * equals key turns the result into a total from which a division can go on. Both steps are first
 * tried by const functions, so an infinite result is refused before any member changes. Zero in
 * the subtotal or first operand stands for a value not set yet.
 */
#include "messaging/calculadora.h"

#include <QLocale>

#include <cmath>

namespace korv {

namespace {

struct Tecla {
    QChar sinal;
    const char *legenda;
    const char *palavras;
};
const Tecla TECLAS[] = {{u'+', "SOMAR", MaquinaSomar::SOMANDO},
                        {u'-', "SUBTRAIR", MaquinaSomar::SUBTRAINDO},
                        {u'*', "MULTIPLICAR", MaquinaSomar::MULTIPLICANDO},
                        {u'/', "DIVIDIR", MaquinaSomar::DIVIDINDO},
                        {u'%', "PORCENTAGEM", MaquinaSomar::PORCENTAGEM}};

const Tecla *tecla(QChar s) {
    for (const Tecla &t : TECLAS)
        if (t.sinal == s) return &t;
    return nullptr;
}

// Rounds to four places, half away from zero: 0.66666 becomes 0.6667.
double quatroCasas(double v) { return std::round(v * 10000.0) / 10000.0; }

}  // namespace

// Fifteen significant digits: 1/3 gives 0.333333333333333, and from 1e15 on the exponent form
// appears.
QString MaquinaSomar::numero(double v) {
    QString s = QString::number(v, 'g', 15);
    // The workstation's own decimal separator (a comma under Brazilian settings).
    s.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    return s;
}

// Leaves m_primeiro, the tape and the total's visibility alone; limpa resets those itself.
void MaquinaSomar::limparCampos() {
    m_total = 0;
    m_subtotal = 0;
    m_mostrouTotal = false;
    m_entrada.clear();
    m_operacao.clear();
}

bool MaquinaSomar::digito(int d) {
    const bool avisar = m_totalVisivel && d >= 1 && d <= 7;
    // A sixteenth digit is dropped, and the return value does not tell.
    if (m_entrada.size() < MAX_DIGITOS) m_entrada += QString::number(d);
    return !avisar;
}

void MaquinaSomar::registrarOperacao(QChar sinal) {
    const Tecla *t = tecla(sinal);
    // A result past the range of a double is refused: nothing recorded.
    if (!std::isfinite(subtotalCom(QString::fromUtf8(t->palavras), valorEntrada()))) return;
    m_legenda = QString::fromUtf8(t->legenda);
    m_operacao = QString::fromUtf8(t->palavras);
    m_fita << QString(sinal) + m_entrada;
    calcularSubtotal();
}

void MaquinaSomar::operacao(QChar sinal) {
    if (!tecla(sinal)) return;
    if (sinal == u'/') {
        // Division needs something to divide: with neither subtotal nor entry the key does
        // nothing. On a shown total it only sets the words, so a total of 20 followed by / 4 =
        // gives 5.
        if (!textoSubtotal().isEmpty()) {
            if (!m_totalVisivel) registrarOperacao(sinal);
            else m_operacao = QString::fromUtf8(DIVIDINDO);
        } else if (!m_entrada.isEmpty()) {
            registrarOperacao(sinal);
        }
        return;
    }
    if (!m_totalVisivel) {
        registrarOperacao(sinal);
        return;
    }
    // A total is on screen: the key starts a new calculation.
    if (sinal == u'-' || sinal == u'*') limpa();
    if (sinal == u'*') return;
    limparCampos();
    m_totalVisivel = false;
    m_entrada.clear();
}

double MaquinaSomar::subtotalCom(const QString &op, double e) const {
    double s = m_subtotal;
    const double f = m_primeiro;
    if (s == 0 && f == 0) return s;  // the opening number
    // The subtotal, once there is one, otherwise the first operand: 5 + 3 + gives 8 from the first
    // operand, and a further 2 + gives 10 from the subtotal.
    const double b = s != 0 ? s : f;
    if (op == QLatin1String(SOMANDO)) s = b + e;
    else if (op == QLatin1String(SUBTRAINDO)) s = b - e;
    else if (op == QLatin1String(MULTIPLICANDO)) s = b * e;
    else if (op == QLatin1String(DIVIDINDO)) { if (e != 0) s = b / e; }
    // What percentage the running value is of the entry.
    else if (op == QLatin1String(PORCENTAGEM)) { if (e != 0) s = b * 100.0 / e; }
    return s;
}

void MaquinaSomar::calcularSubtotal() {
    const double e = valorEntrada();
    double &s = m_subtotal;
    // The opening number only becomes the first operand; the subtotal stays 0 and no subtotal goes
    // on the tape.
    if (s == 0 && m_primeiro == 0) m_primeiro = quatroCasas(e);
    else s = subtotalCom(m_operacao, e);
    if (s != 0 && m_primeiro != 0) {
        m_fita << QStringLiteral("SUBTOTAL ") << numero(s) << QStringLiteral("------------------") << QString()
               << numero(s);
    }
    m_entrada.clear();
}

double MaquinaSomar::totalCom(const QString &op, double e) const {
    const double s = m_subtotal;
    const double f = m_primeiro;
    double t = m_total;
    if (op == QLatin1String(SOMANDO) || op == QLatin1String(SUBTRAINDO)) {
        const double b = s != 0 ? s : f;
        t = op == QLatin1String(SOMANDO) ? b + e : b - e;
    } else if (op == QLatin1String(MULTIPLICANDO) || op == QLatin1String(DIVIDINDO)) {
        const bool vezes = op == QLatin1String(MULTIPLICANDO);
        // A zero or empty entry gives back the subtotal, which also keeps zero out of the divisor;
        // 6 * 7 = takes the first operand and gives 42.
        if (e == 0) t = s;
        else if (s != 0) t = vezes ? s * e : s / e;
        else if (f != 0) t = vezes ? f * e : f / e;
    } else if (op == QLatin1String(PORCENTAGEM)) {
        const double b = s != 0 ? s : f;
        if (e != 0) t = b * 100.0 / e;
    }
    return t;
}

void MaquinaSomar::calcularTotal() {
    m_totalVisivel = true;
    const QString op = m_operacao;
    if (op == QLatin1String(SOMANDO) || op == QLatin1String(SUBTRAINDO))
        m_fita << QString(op == QLatin1String(SOMANDO) ? u'+' : u'-') + m_entrada;
    else if (op == QLatin1String(MULTIPLICANDO) || op == QLatin1String(DIVIDINDO))
        m_fita << QString(op == QLatin1String(MULTIPLICANDO) ? u'*' : u'/') + m_entrada;
    else if (op == QLatin1String(PORCENTAGEM))
        m_fita << QStringLiteral("%") + m_entrada;
    m_total = totalCom(op, valorEntrada());
    m_mostrouTotal = true;
    // The total carries on as subtotal: with 8 shown after an addition, keying 2 and = gives 10.
    m_subtotal = m_total;
    m_fita << QStringLiteral("=") + numero(m_total) << QStringLiteral("TOTAL >> ") << numero(m_total);
    m_entrada.clear();
    m_primeiro = 0;
}

void MaquinaSomar::igual() {
    // A total past the range of a double is refused: nothing recorded.
    if (!std::isfinite(totalCom(m_operacao, valorEntrada()))) return;
    calcularTotal();
    m_imprimir = true;
}

void MaquinaSomar::limpa() {
    m_total = 0;
    m_subtotal = 0;
    m_primeiro = 0;
    limparCampos();
    m_totalVisivel = false;
    m_fita.clear();
}

void MaquinaSomar::ce() {
    m_fita.clear();
    m_subtotal = 0;
    m_total = 0;
    m_primeiro = 0;
    // With no total shown, the pending operation survives and only the entry is cleared beside the
    // values above.
    if (m_totalVisivel) limpa();
    else m_entrada.clear();
}

}  // namespace korv
