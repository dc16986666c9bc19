#include "core/digitos.h"

#include <array>
#include <initializer_list>

namespace korv::digitos {

QString retirarMascara(QStringView texto) {
    if (texto == u"____-____") return QString();
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == u'.' || u == u',' || u == u'/' || u == u'-' || u == u':') continue;
        r.append(c);
    }
    return r;
}

qint64 numeroInicial(QStringView campo) {
    qint64 n = 0;
    for (QChar c : campo) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t') continue;
        if (u < u'0' || u > u'9') break;
        n = n * 10 + (u - u'0');
    }
    return n;
}

namespace {

// Check digit of a modulus-11 weighted sum: remainders 0 and 1 give 0.
inline int onzeMenos(int soma) {
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

}  // namespace

bool cnpjValido(QStringView s) {
    static constexpr int p1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int p2[12] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    int d[14];
    for (int i = 0; i < 14; ++i) {
        d[i] = digito(s, i + 1);
        // The base may hold capital letters, valued by their code less 48
        // ('A' is 17).
        if (i < 12 && i < s.size() && s[i] >= u'A' && s[i] <= u'Z') d[i] = int(s[i].unicode()) - 48;
    }
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 12; ++i) {
        s1 += d[i] * p1[i];
        s2 += d[i] * p2[i];
    }
    const int dv1 = onzeMenos(s1);
    if (d[12] != dv1) return false;
    return d[13] == onzeMenos(s2 + 2 * dv1);
}

bool cpfValido(QStringView s) {
    int d[11];
    for (int i = 0; i < 11; ++i) d[i] = digito(s, i + 1);
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 9; ++i) {
        s1 += d[i] * (10 - i);
        s2 += d[i] * (11 - i);
    }
    const int dv1 = onzeMenos(s1);
    if (d[9] != dv1) return false;
    return d[10] == onzeMenos(s2 + 2 * dv1);
}

// ---- State registration -------------------------------------------------------
//
// One table for the 27 units. A unit has one or more forms; a form is chosen
// by the length of the unmasked text (a form of length 0 reads any length,
// its missing positions as 0). A form holds its leading-number test and up
// to two check digits, each with its weights by position and the rule that
// turns the weighted sum into the digit.

namespace {

enum class Regra : quint8 {
    OnzeMenos,          // 11 - r; 10 and 11 give 0
    OnzeMenosPequena,   // as OnzeMenos, but a sum below 11 gives 11 - S
    OnzeMenosMenosDez,  // 11 - r; 10 and 11 lose 10
    DezMenos,           // modulus 10: 10 - r, remainder 0 gives 0
    Resto,              // r itself; 10 gives 0
    Nove,               // S mod 9
    AP,                 // Amapá: offsets by the range of the number
    MG,                 // Minas Gerais: digits of the products, to the next ten
    GO,                 // Goiás: OnzeMenos; remainder 1 in 10103105..10119997 also gives 1
};

struct Digito {
    quint8 posicao = 0;                // 1-based position of the check digit
    std::array<quint8, 14> peso = {};  // weight of positions 1..14 (0: not weighted)
    Regra regra = Regra::OnzeMenos;
    FalhaIE falha = FalhaIE::Generica;
};

struct Faixa {
    int de, ate;
};

struct Forma {
    quint8 comprimento = 0;  // counted length; 0 reads any length
    char16_t letra = 0;      // required first character (SP rural producer)
    quint8 lider = 0;        // characters read as the leading number (0: none)
    std::array<Faixa, 3> faixas = {};
    quint8 nFaixas = 0;
    quint8 posicaoTeste = 0;  // BA: position whose digit chooses the modulus
    std::array<Digito, 2> dv = {};
    quint8 nDv = 0;
};

struct Estado {
    char16_t uf[3];
    FalhaIE falha;  // failure of the leading number
    std::array<Forma, 2> formas;
    quint8 nFormas;
    bool avisoDeQuantidade;  // MT: a length of none of its forms is told, and accepted
};

// Weights over consecutive positions starting at `de`.
constexpr std::array<quint8, 14> pesos(int de, std::initializer_list<int> p) {
    std::array<quint8, 14> a = {};
    int i = de - 1;
    for (int v : p) a[i++] = quint8(v);
    return a;
}

constexpr std::array<quint8, 14> mais(std::array<quint8, 14> a, int pos, int peso) {
    a[pos - 1] = quint8(peso);
    return a;
}

constexpr Digito dv(int pos, std::array<quint8, 14> p, Regra r, FalhaIE f) {
    Digito d;
    d.posicao = quint8(pos);
    d.peso = p;
    d.regra = r;
    d.falha = f;
    return d;
}

constexpr Forma forma(int comprimento, int lider, std::initializer_list<Faixa> faixas,
                      std::initializer_list<Digito> digitos, int posicaoTeste = 0, char16_t letra = 0) {
    Forma f;
    f.comprimento = quint8(comprimento);
    f.letra = letra;
    f.lider = quint8(lider);
    for (const Faixa &x : faixas) f.faixas[f.nFaixas++] = x;
    for (const Digito &d : digitos) f.dv[f.nDv++] = d;
    f.posicaoTeste = quint8(posicaoTeste);
    return f;
}

constexpr Estado estado(const char16_t (&uf)[3], FalhaIE falha, std::initializer_list<Forma> formas,
                        bool avisoDeQuantidade = false) {
    Estado e{{uf[0], uf[1], 0}, falha, {}, 0, avisoDeQuantidade};
    for (const Forma &f : formas) e.formas[e.nFormas++] = f;
    return e;
}

constexpr auto G = FalhaIE::Generica;
constexpr auto S = FalhaIE::Silenciosa;
constexpr auto P92 = std::initializer_list<int>{9, 8, 7, 6, 5, 4, 3, 2};

// Nine positions, digit 9 from 9..2 over 1-8: the form most units share.
constexpr Forma nove(Regra r, FalhaIE f, int lider = 0, std::initializer_list<Faixa> faixas = {}) {
    return forma(0, lider, faixas, {dv(9, pesos(1, P92), r, f)});
}

const Estado ESTADOS[] = {
    estado(u"AC", G, {forma(0, 2, {{1, 1}},
                            {dv(12, pesos(1, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, G),
                             dv(13, pesos(1, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, G)})}),
    estado(u"AL", FalhaIE::AL,
           {forma(0, 2, {{24, 24}}, {dv(9, pesos(1, {2, 3, 4, 5, 6, 7, 8, 9}), Regra::Resto, FalhaIE::AL)})}),
    estado(u"AP", FalhaIE::AP, {forma(0, 2, {{3, 3}}, {dv(9, pesos(1, P92), Regra::AP, FalhaIE::AP)})}),
    estado(u"AM", S, {nove(Regra::OnzeMenosPequena, FalhaIE::AM)}),
    // Bahia: the test digit chooses modulus 10 or 11 for both digits; the
    // last digit is computed first.
    estado(u"BA", G,
           {forma(8, 0, {},
                  {dv(8, pesos(1, {7, 6, 5, 4, 3, 2}), Regra::DezMenos, G),
                   dv(7, mais(pesos(1, {8, 7, 6, 5, 4, 3}), 8, 2), Regra::DezMenos, G)},
                  1),
            forma(9, 0, {},
                  {dv(9, pesos(1, {8, 7, 6, 5, 4, 3, 2}), Regra::DezMenos, G),
                   dv(8, mais(pesos(1, {9, 8, 7, 6, 5, 4, 3}), 9, 2), Regra::DezMenos, G)},
                  2)}),
    estado(u"CE", S, {nove(Regra::OnzeMenos, S)}),
    estado(u"DF", G, {forma(0, 2, {{7, 7}},
                            {dv(12, pesos(1, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, G),
                             dv(13, pesos(1, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, G)})}),
    estado(u"ES", S, {nove(Regra::OnzeMenos, S)}),
    estado(u"GO", S, {nove(Regra::GO, S, 2, {{10, 11}, {15, 15}, {20, 29}})}),
    estado(u"MA", S, {nove(Regra::OnzeMenos, S, 2, {{12, 12}})}),
    // Minas Gerais: the leading number is checked against the municipality.
    estado(u"MG", G, {forma(0, 3, {},
                            {dv(12, {}, Regra::MG, G),
                             dv(13, pesos(1, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, G)})}),
    estado(u"MS", S, {nove(Regra::OnzeMenos, S, 2, {{28, 28}, {50, 50}})}),
    estado(u"MT", G, {forma(11, 0, {}, {dv(11, pesos(1, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, G)})},
           true),
    estado(u"PA", G, {nove(Regra::OnzeMenos, G, 2, {{15, 15}})}),
    estado(u"PB", S, {nove(Regra::OnzeMenos, S)}),
    estado(u"PE", G,
           {forma(9, 0, {},
                  {dv(8, pesos(1, {8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, G),
                   dv(9, pesos(1, P92), Regra::OnzeMenos, G)}),
            forma(14, 0, {},
                  {dv(14, pesos(1, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenosMenosDez, G)})}),
    estado(u"PI", S, {nove(Regra::OnzeMenos, S)}),
    estado(u"PR", G, {forma(0, 0, {},
                            {dv(9, pesos(1, {3, 2, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, G),
                             dv(10, pesos(1, {4, 3, 2, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, G)})}),
    estado(u"RJ", G, {forma(0, 0, {}, {dv(8, pesos(1, {2, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, G)})}),
    // Rio Grande do Norte: nine positions, or ten in the newer numbering.
    estado(u"RN", S,
           {forma(10, 0, {}, {dv(10, pesos(1, {10, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, S)}),
            nove(Regra::OnzeMenos, S)}),
    estado(u"RO", S,
           {forma(9, 0, {}, {dv(9, pesos(4, {6, 5, 4, 3, 2}), Regra::OnzeMenosMenosDez, S)}),
            forma(14, 0, {},
                  {dv(14, pesos(1, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenosMenosDez, S)})}),
    estado(u"RR", S, {forma(0, 2, {{24, 24}}, {dv(9, pesos(1, {1, 2, 3, 4, 5, 6, 7, 8}), Regra::Nove, S)})}),
    estado(u"RS", S, {forma(0, 0, {}, {dv(10, pesos(1, {2, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::OnzeMenos, S)})}),
    estado(u"SC", S, {nove(Regra::OnzeMenos, S)}),
    estado(u"SE", S, {nove(Regra::OnzeMenos, S)}),
    // São Paulo: industry and trade (twelve positions) and the rural
    // producer ("P" and twelve digits, one check digit after the eighth).
    estado(u"SP", S,
           {forma(13, 0, {}, {dv(10, pesos(2, {1, 3, 4, 5, 6, 7, 8, 10}), Regra::Resto, FalhaIE::SP)}, 0, u'P'),
            forma(0, 0, {},
                  {dv(9, pesos(1, {1, 3, 4, 5, 6, 7, 8, 10}), Regra::Resto, FalhaIE::SP),
                   dv(12, pesos(1, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}), Regra::Resto, S)})}),
    // Tocantins: nine positions, or the older eleven whose positions 3 and 4
    // carry no weight; in the eleven, a sum below 11 gives 11 - S, so a base
    // of zeros has no digit.
    estado(u"TO", S,
           {forma(9, 0, {}, {dv(9, pesos(1, P92), Regra::OnzeMenos, S)}),
            forma(0, 0, {}, {dv(11, mais(mais(pesos(5, {7, 6, 5, 4, 3, 2}), 1, 9), 2, 8), Regra::OnzeMenosPequena, S)})}),
};

const Estado *estadoDe(QStringView uf) {
    if (uf.size() != 2) return nullptr;
    for (const Estado &e : ESTADOS)
        if (uf[0].unicode() == e.uf[0] && uf[1].unicode() == e.uf[1]) return &e;
    return nullptr;
}

// Minas Gerais, first digit: position 1 x1, 2 x2, 3 x1, a fixed 0 x2, then
// positions 4..11 alternately x1 and x2; two-digit products add their
// digits; the digit is what is missing to the next ten (at least ten).
int digitoMG(QStringView s) {
    int soma = 0;
    auto termo = [&](int v) { soma += v >= 10 ? v / 10 + v % 10 : v; };
    termo(digito(s, 1));
    termo(digito(s, 2) * 2);
    termo(digito(s, 3));
    for (int p = 4, peso = 1; p <= 11; ++p, peso = 3 - peso) termo(digito(s, p) * peso);
    int t = (soma + 9) / 10 * 10;
    if (t < 10) t = 10;
    return t - soma;
}

bool confere(const Digito &d, QStringView s) {
    int soma = 0;
    for (int i = 0; i < 14; ++i)
        if (d.peso[i]) soma += digito(s, i + 1) * d.peso[i];
    const int typed = digito(s, d.posicao);
    switch (d.regra) {
    case Regra::OnzeMenos: return typed == onzeMenos(soma);
    case Regra::OnzeMenosPequena: return typed == (soma < 11 ? 11 - soma : onzeMenos(soma));
    case Regra::OnzeMenosMenosDez: {
        int v = 11 - soma % 11;
        if (v >= 10) v -= 10;
        return typed == v;
    }
    case Regra::DezMenos: {
        // A sum of 0 gives 10, which no digit matches: a run of zeros is no
        // registration.
        if (soma == 0) return false;
        const int r = soma % 10;
        return typed == (r == 0 ? 0 : 10 - r);
    }
    case Regra::Resto: return typed == soma % 11 % 10;
    case Regra::Nove: return typed == soma % 9;
    case Regra::AP: {
        const qint64 base = numeroInicial(s.left(8));
        int p = 0, dd = 0;
        if (base >= 3000001 && base <= 3017000) {
            p = 5;
        } else if (base >= 3017001 && base <= 3019022) {
            p = 9;
            dd = 1;
        }
        const int v = 11 - (p + soma) % 11;
        return typed == (v == 10 ? 0 : v == 11 ? dd : v);
    }
    case Regra::MG: return typed == digitoMG(s);
    case Regra::GO: {
        if (typed == onzeMenos(soma)) return true;
        // The state's own range where a remainder of 1 gives the digit 1.
        if (soma % 11 != 1 || typed != 1) return false;
        qint64 base = 0;
        for (int p = 1; p <= 8; ++p) base = base * 10 + digito(s, p);
        return base >= 10103105 && base <= 10119997;
    }
    }
    return false;
}

bool liderConfere(const Forma &f, QStringView s, qint64 cmun, bool mg) {
    const qint64 n = numeroInicial(s.left(f.lider));
    if (mg) {
        const QString m = QString::number(cmun);
        return n == numeroInicial(QStringView(m).mid(qMin<qsizetype>(2, m.size()), 3));
    }
    for (int i = 0; i < f.nFaixas; ++i)
        if (n >= f.faixas[i].de && n <= f.faixas[i].ate) return true;
    return false;
}

}  // namespace

FalhaIE avaliarInscricaoEstadual(QStringView uf, QStringView ie, qint64 cmun) {
    // An abbreviation outside the 27 (lower case or blanks included) has no rule.
    const Estado *e = estadoDe(uf);
    if (!e) return FalhaIE::Nenhuma;

    const Forma *f = nullptr;
    for (int i = 0; i < e->nFormas && !f; ++i) {
        const Forma &x = e->formas[i];
        if (x.comprimento == 0) continue;
        if (x.letra ? (ie.size() == x.comprimento && ie[0].unicode() == x.letra) : ie.size() == x.comprimento)
            f = &x;
    }
    for (int i = 0; i < e->nFormas && !f; ++i)
        if (e->formas[i].comprimento == 0) f = &e->formas[i];
    // A length of none of the state's counted forms selects no check: Mato
    // Grosso tells the user the number of digits is wrong, Bahia, Pernambuco
    // and Rondônia say nothing.
    if (!f) return e->avisoDeQuantidade ? FalhaIE::Quantidade : FalhaIE::Nenhuma;

    if (f->lider && !liderConfere(*f, ie, cmun, e->uf[0] == u'M' && e->uf[1] == u'G')) return e->falha;

    // Bahia: a test digit of 6, 7 or 9 moves both digits to modulus 11.
    bool onze = false;
    if (f->posicaoTeste) {
        const int t = digito(ie, f->posicaoTeste);
        onze = t == 6 || t == 7 || t == 9;
    }
    for (int i = 0; i < f->nDv; ++i) {
        Digito d = f->dv[i];
        if (onze) d.regra = Regra::OnzeMenos;
        if (!confere(d, ie)) return d.falha;
    }
    return FalhaIE::Nenhuma;
}

// ---- Dates ----------------------------------------------------------------------

namespace {

// Value of a part made only of digits; -1 for an empty part or any other character.
int parte(QStringView s, int de, int n) {
    if (s.size() < de + n) return -1;
    int v = 0;
    for (int i = de; i < de + n; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// Days of a month; February has 29 when the year is a leap year or not
// known (ano < 0).
int diasDoMes(int mes, int ano) {
    switch (mes) {
    case 2: return ano < 0 || anoBissexto(ano) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
    }
}

FalhaData testarAno(QStringView ano, bool testarBranco) {
    if (ano == u"0000") return FalhaData::Ano;
    if (testarBranco && ano == u"____") return FalhaData::AnoEmBranco;
    return FalhaData::Nenhuma;
}

FalhaData testarDiaMes(int dia, int mes, int ano) {
    if (dia < 1 || dia > 31) return FalhaData::Dia;
    if (mes < 1 || mes > 12) return FalhaData::Mes;
    if (dia > diasDoMes(mes, ano)) return FalhaData::DiaDoMes;
    return FalhaData::Nenhuma;
}

QStringView corte(QStringView s, int de, int n) {
    if (de >= s.size()) return {};
    return s.mid(de, qMin<qsizetype>(n, s.size() - de));
}

}  // namespace

bool anoBissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

FalhaData conferirData(QStringView s) {
    const FalhaData f = testarDiaMes(parte(s, 0, 2), parte(s, 3, 2), parte(s, 6, 4));
    if (f != FalhaData::Nenhuma) return f;
    return testarAno(corte(s, 6, 4), true);
}

FalhaData conferirMesAno(QStringView s) {
    const int mes = parte(s, 0, 2);
    if (mes < 1 || mes > 12) return FalhaData::Mes;
    return testarAno(corte(s, 3, 4), true);
}

FalhaData conferirDiaMes(QStringView s) { return testarDiaMes(parte(s, 0, 2), parte(s, 3, 2), -1); }

FalhaData conferirAno(QStringView s) { return testarAno(s, true); }

FalhaData conferirDiaAno(QStringView s) {
    const int dia = parte(s, 0, 2);
    if (dia < 1 || dia > 31) return FalhaData::Dia;
    return testarAno(corte(s, 3, 4), false);
}

FalhaPeriodo conferirPeriodo(QStringView inicio, QStringView fim) {
    auto val = [](QStringView s, int de, int n) { return numeroInicial(corte(s, de, n)); };
    const qint64 ai = val(inicio, 6, 4), af = val(fim, 6, 4);
    if (ai > af) return FalhaPeriodo::Ano;
    if (ai < af) return FalhaPeriodo::Nenhuma;
    const qint64 mi = val(inicio, 3, 2), mf = val(fim, 3, 2);
    if (mi > mf) return FalhaPeriodo::Mes;
    if (mi == mf && val(inicio, 0, 2) > val(fim, 0, 2)) return FalhaPeriodo::Dia;
    return FalhaPeriodo::Nenhuma;
}

// ---- E-mail and postal code --------------------------------------------------------

bool emailValido(QStringView email) {
    if (email == u"0000") return false;
    if (email.size() < 6) return false;
    return email.count(u'@') == 1;
}

bool cepCompleto(QStringView cep) {
    return cep.size() == 9 && parte(cep, 0, 5) >= 0 && cep[5] == u'-' && parte(cep, 6, 3) >= 0;
}

}  // namespace korv::digitos
