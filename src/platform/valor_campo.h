#pragma once
// A value of the current row of a result, as the engine holds it: a text
// as its UTF-8 bytes, a whole number, a day or a day and time as their
// fields, or a QVariant for anything else. It reads the engine's buffers
// and is valid until the result steps on; a grid fill writes it into a cell
// with no string or QVariant made for it. Turned into a QVariant it gives
// exactly what the Qt driver gives for the same value (type included).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace korv {

class ValorCampo {
public:
    enum class Forma : quint8 { Variante, Nulo, Utf8, Inteiro, SemSinal, Data, DataHora };

    ValorCampo() : m_forma(Forma::Nulo) {}
    explicit ValorCampo(QVariant v) : m_forma(Forma::Variante), m_v(std::move(v)) {}

    // A null of the type the driver gives the column.
    static ValorCampo nulo(int tipo) {
        ValorCampo x;
        x.m_tipo = tipo;
        return x;
    }
    static ValorCampo utf8(const char *p, qsizetype n) {
        ValorCampo x;
        x.m_forma = Forma::Utf8;
        x.m_tipo = QMetaType::QString;
        x.m_p = p;
        x.m_n = n;
        return x;
    }
    // `tipo`: the QVariant type the driver gives (Int, LongLong, Short, ...).
    static ValorCampo inteiro(qint64 v, int tipo) {
        ValorCampo x;
        x.m_forma = Forma::Inteiro;
        x.m_tipo = tipo;
        x.m_i = v;
        return x;
    }
    static ValorCampo semSinal(quint64 v, int tipo) {
        ValorCampo x;
        x.m_forma = Forma::SemSinal;
        x.m_tipo = tipo;
        x.m_u = v;
        return x;
    }
    static ValorCampo data(int ano, int mes, int dia) {
        ValorCampo x;
        x.m_forma = Forma::Data;
        x.m_tipo = QMetaType::QDate;
        x.m_campos = {ano, mes, dia, 0, 0, 0, 0};
        return x;
    }
    static ValorCampo dataHora(int ano, int mes, int dia, int hora, int minuto, int segundo, int ms) {
        ValorCampo x;
        x.m_forma = Forma::DataHora;
        x.m_tipo = QMetaType::QDateTime;
        x.m_campos = {ano, mes, dia, hora, minuto, segundo, ms};
        return x;
    }

    Forma forma() const { return m_forma; }
    bool isNull() const { return m_forma == Forma::Nulo || (m_forma == Forma::Variante && m_v.isNull()); }
    // The text's bytes (Utf8).
    const char *bytes() const { return m_p; }
    qsizetype tamanho() const { return m_n; }
    qint64 inteiro() const { return m_i; }
    quint64 semSinal() const { return m_u; }
    int ano() const { return m_campos.ano; }
    int mes() const { return m_campos.mes; }
    int dia() const { return m_campos.dia; }
    // The QVariant of a Variante value.
    const QVariant &variante() const { return m_v; }

    QVariant paraVariante() const {
        switch (m_forma) {
        case Forma::Variante: return m_v;
        case Forma::Nulo: return QVariant(QMetaType(m_tipo));
        case Forma::Utf8: return QString::fromUtf8(m_p, m_n);
        case Forma::Inteiro:
            switch (m_tipo) {
            case QMetaType::Int: return QVariant(int(m_i));
            case QMetaType::Short: return QVariant::fromValue(short(m_i));
            default: return QVariant(qlonglong(m_i));
            }
        case Forma::SemSinal:
            switch (m_tipo) {
            case QMetaType::UInt: return QVariant(uint(m_u));
            case QMetaType::UShort: return QVariant::fromValue(ushort(m_u));
            default: return QVariant(qulonglong(m_u));
            }
        case Forma::Data: return QDate(m_campos.ano, m_campos.mes, m_campos.dia);
        case Forma::DataHora:
            return QDateTime(QDate(m_campos.ano, m_campos.mes, m_campos.dia),
                             QTime(m_campos.hora, m_campos.minuto, m_campos.segundo, m_campos.ms));
        }
        return QVariant();
    }
    operator QVariant() const { return paraVariante(); }

    // As QVariant's own.
    QString toString() const { return m_forma == Forma::Utf8 ? QString::fromUtf8(m_p, m_n) : paraVariante().toString(); }
    qlonglong toLongLong(bool *ok = nullptr) const {
        if (m_forma == Forma::Inteiro) {
            if (ok) *ok = true;
            return m_i;
        }
        return paraVariante().toLongLong(ok);
    }
    int toInt(bool *ok = nullptr) const { return paraVariante().toInt(ok); }
    double toDouble(bool *ok = nullptr) const { return paraVariante().toDouble(ok); }
    QDate toDate() const { return paraVariante().toDate(); }
    QTime toTime() const { return paraVariante().toTime(); }
    QDateTime toDateTime() const { return paraVariante().toDateTime(); }
    int typeId() const { return m_forma == Forma::Variante ? m_v.typeId() : m_tipo; }

private:
    struct Campos {
        int ano, mes, dia, hora, minuto, segundo, ms;
    };
    Forma m_forma;
    int m_tipo = QMetaType::QString;
    union {
        const char *m_p = nullptr;
        qint64 m_i;
        quint64 m_u;
    };
    qsizetype m_n = 0;
    Campos m_campos{};
    QVariant m_v;
};

}  // namespace korv
