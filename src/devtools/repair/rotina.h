#pragma once
// A repair routine of the developer console as a value: its name, a line
// that names the fixed keys it works on, its reading, its work per row, the
// inputs it asks for and the form of its count message. One runner
// (executor.h) runs any of them; the registry (registro.h) lists them.
#include "core/banco.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace korv::devtools::repair {

// One row of a reading, kept apart from the statement that read it (a
// reading is taken whole before the first write).
class Linha {
public:
    Linha() = default;
    Linha(std::shared_ptr<const QStringList> nomes, QVariantList valores);
    // Value of a column by name (case ignored); ErroBanco when absent.
    QVariant valor(const QString &coluna) const;
    bool nulo(const QString &coluna) const { return valor(coluna).isNull(); }
    // Null or an empty text.
    bool vazio(const QString &coluna) const;
    // Text of a value: null gives "", dates "yyyy-MM-dd", times "HH:mm:ss".
    QString texto(const QString &coluna) const;
    // A whole number; ErroBanco on null or on a value that is not one.
    qint64 inteiro(const QString &coluna) const;
    QStringList colunas() const { return m_nomes ? *m_nomes : QStringList(); }

private:
    std::shared_ptr<const QStringList> m_nomes;
    QVariantList m_valores;
};

// Reads a statement whole, every value bound.
QList<Linha> lerTudo(Conexao &c, const QString &sql, const QVariantList &valores = {});

// A value the routine needs and the console has no control for: the runner
// asks for it before the reading, in the order given.
enum class TipoEntrada { Texto, Inteiro, Decimal, Arquivo };
struct Entrada {
    QString nome{};    // the key under which the run keeps it
    QString pergunta{};  // the text of the input box
    TipoEntrada tipo = TipoEntrada::Texto;
    bool obrigatoria = true;  // an empty answer stops the run; else it is null
};

// The count message a routine ends with, its count in decimal digits.
enum class Contagem {
    Nenhuma,         // the routine ends silently
    ForamTraco,      // "FORAM ATUALIZADOS - " and the count
    Foram,           // "FORAM ATUALIZADOS " and the count
    Forma,           // "FORMA ATUALIZADOS " and the count
    FormaRegistros,  // "forma atualizados ", the count and "registro(s)"
};
QString textoContagem(Contagem forma, qint64 contagem);

// A routine that reports its own failures: the location code (empty: it
// keeps its last value), the name recorded, and the error box shown first
// (none when empty); then the error report, which ends the program.
struct Tratador {
    QString local{};
    QString rotina{};
    QString aviso{};
};

// How a routine uses the console's form counter CONTADOR_REGISTROS.
enum class ContadorRegistros {
    Nenhum,  // it leaves it as it stands
    Zera,    // it sets it to 0 and counts elsewhere, or nothing
    Conta,   // it sets it to 0 and counts in it
};

class Execucao;

struct Rotina {
    QString nome{};
    // One line: what it changes, naming every fixed key it works on.
    QString descricao{};
    // The reading, a SELECT whose rows the work walks; values bound from
    // `valoresLeitura` (the inputs, in most cases).
    QString leitura{};
    std::function<QVariantList(Execucao &)> valoresLeitura{};
    // A reading that is not a statement (a file given as input, a fixed
    // number of repetitions). With neither, the work runs once over an
    // empty row.
    std::function<QList<Linha>(Execucao &)> lerLinhas{};
    // The work of one row.
    std::function<void(Execucao &, const Linha &)> porLinha{};
    // After the last row, still inside the run.
    std::function<void(Execucao &)> aoFim{};
    QList<Entrada> entradas{};
    Contagem contagem = Contagem::Nenhuma;
    std::optional<Tratador> tratador{};
    // A routine run after this one in the same run (its reading taken then,
    // no question of its own); its count message follows this one's.
    QString seguinte{};
    // An entry that runs listed routines one after another: after this one
    // (and the routine that follows it), each named routine in order, in the
    // same run and transaction, each taking its reading when it starts, so
    // that it sees what the one before it wrote.
    QStringList passos{};
    // A routine listed without being run (its reading is not decided): the
    // runner refuses it.
    bool oferecida = true;
    // Its count is the calling screen's row counter QTDE_ATUALIZADOS, not
    // reset by the routine: it goes on from where the screen's counter
    // stands, and a committed run leaves it there.
    bool contadorDaTela = false;
    ContadorRegistros registros = ContadorRegistros::Nenhum;
};

// The state of one run: its connection, its inputs, its count and the keys
// passed between the statements of one row. Nothing of it outlives the run.
class Execucao {
public:
    Execucao(Conexao &c, const QHash<QString, QVariant> &entradas);

    Conexao &conexao() { return m_c; }
    // One statement, every value bound; ErroBanco on failure.
    QSqlQuery executar(const QString &sql, const QVariantList &valores = {});
    // A reading taken whole.
    QList<Linha> ler(const QString &sql, const QVariantList &valores = {});
    // The first row of a lookup; none when it found nothing.
    std::optional<Linha> primeira(const QString &sql, const QVariantList &valores = {});
    // The key the database gave this connection's last insert into the table.
    qint64 ultimoIdDe(const QString &tabela) const { return m_c.ultimoIdDe(tabela); }

    // An input as typed (texts), read (numbers) or chosen (files); null
    // when an optional input was left empty.
    QVariant entrada(const QString &nome) const { return m_entradas.value(nome); }

    // The keys the console's hidden labels carried between statements
    // (LBLNR_OCF, LBLNR_FISCAL, ...): written and read within one row only;
    // the runner forgets them before every row.
    void guardar(const QString &rotulo, const QVariant &valor) { m_chaves.insert(rotulo, valor); }
    bool temChave(const QString &rotulo) const { return m_chaves.contains(rotulo); }
    // Invalid when the row has not written it.
    QVariant chave(const QString &rotulo) const { return m_chaves.value(rotulo); }
    void esquecerChaves() { m_chaves.clear(); }

    // The routine's count (QTDE_ATUALIZADOS, CONTADOR_REGISTROS or its own
    // local), 0 at the start of each routine of the run; the screen's
    // counter for a routine that keeps it (Rotina::contadorDaTela).
    qint64 contador = 0;
    // The calling screen's row counter as this run has left it so far.
    qint64 contadorDaTela = 0;
    // The console's form counter CONTADOR_REGISTROS as the run leaves it
    // (none: no routine of the run touched it).
    std::optional<qint64> registros;

    // Stamps: the session user's code (null when there is none), the
    // session date yyyy-mm-dd (DATA_SISTEMA_SQL) and the time of day
    // HH:mm:ss; the session date dd/mm/yyyy (DATA_SISTEMA), which on a
    // station that reads the time server's date can differ from the first.
    QVariant cus() const;
    QString dataSistemaSql() const;
    QString dataSistema() const;
    QString hora() const;

    // Points the shared connection at the run's again, for the shared
    // routines that work on it (after one that released it).
    void retomarCompartilhada();

    // The calling screen's process label (the console's LBLPSE), as the
    // runner was given it.
    QString lblPse() const { return m_lblPse; }
    void definirLblPse(const QString &pse) { m_lblPse = pse; }

    // The routine running and the row it reached (1 for the first row, 0
    // during the reading).
    QString rotinaAtual;
    qint64 linhaAtual = 0;
    qint64 totalLinhas = 0;

private:
    Conexao &m_c;
    QHash<QString, QVariant> m_entradas;
    QHash<QString, QVariant> m_chaves;
    QString m_lblPse;
};

}  // namespace korv::devtools::repair
