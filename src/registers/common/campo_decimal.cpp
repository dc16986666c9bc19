#include "registers/common/campo_decimal.h"

#include "core/numeros.h"
#include "registers/common/cadastro_teclas.h"
#include "registers/common/registro_entidade.h"

#include <QLocale>

#include <cmath>

namespace korv {

namespace {
// Where the typed text of a decimal column is kept in the record.
QString chave(const QString &coluna) { return QStringLiteral("DECIMAL:") + coluna; }
}  // namespace

bool CONVERTER_VALOR(const QString &texto, double *valor) { return lerDecimalBR(texto, valor); }

void decimalParaRegistro(RegistroEntidade &r, const QString &coluna, const QString &texto) {
    r.proprios.insert(chave(coluna), texto);
    double v = 0;
    if (texto.trimmed().isEmpty()) {
        if (!r.carregado) r.definir(coluna, QVariant());
    } else if (CONVERTER_VALOR(texto, &v)) {
        r.definir(coluna, v);
    }
}

QString decimalDoRegistro(const QVariant &v) {
    if (v.isNull() || !v.isValid()) return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // The number's own text: every decimal the column holds, so that a save
    // of what was shown writes the same number back, after the decimal comma
    // and with no thousands separator.
    static const QLocale br = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return ok ? br.toString(d, 'f', QLocale::FloatingPointShortest) : v.toString();
}

VerificacaoPerfil verificacaoDecimal(const QString &coluna, const QString &mensagem, const QString &campo, int aba,
                                     int precisao, int escala) {
    VerificacaoPerfil v;
    v.falhou = [k = chave(coluna), precisao, escala](const RegistroEntidade &r) {
        const QString t = r.proprios.value(k).toString();
        if (t.trimmed().isEmpty()) return false;
        double d = 0;
        if (!CONVERTER_VALOR(t, &d)) return true;
        // The column keeps precisao digits, escala of them after the comma.
        return precisao > 0 && std::round(std::fabs(d) * std::pow(10.0, escala)) >= std::pow(10.0, precisao);
    };
    v.mensagem = mensagem;
    v.campo = campo;
    v.aba = aba;
    return v;
}

VerificacaoPerfil verificacaoDecimalVazio(const QString &coluna, const QString &mensagem, const QString &campo, int aba) {
    VerificacaoPerfil v;
    v.falhou = [k = chave(coluna)](const RegistroEntidade &r) { return r.proprios.value(k).toString().isEmpty(); };
    v.mensagem = mensagem;
    v.campo = campo;
    v.aba = aba;
    return v;
}

int digitosEVirgula(int k) { return ehDigito(k) || k == ',' || k == 8 || k == 13 ? k : 0; }

}  // namespace korv
