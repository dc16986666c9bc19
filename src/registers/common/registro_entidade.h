#pragma once
// A legal-entity record as plain data: the main row's columns, the
// addresses of the address model and the values of the member's own
// blocks. It loads by key from the member's tables, runs the profile's
// check chain and saves (insert or update, stamps, extra addresses, the
// fiscal participant and the blocks' own tables) without any widget. The
// register screen only moves values between its widgets and a record.
#include "registers/common/cadastro_perfil.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QVariant>

namespace korv {

class Conexao;

// One address: the columns it is stored with and what its postal code
// reads in the national chain (for the checks and the participant row).
struct EnderecoRegistro {
    QString idCep, numero, complemento, cce, cnpj, ie;
    QString nomeComplemento;  // name of the complement kind (in the check's message)
    QString uf, cMun, cPais, endereco, bairro;
    QString zip, cidade, pais;  // a free-text address: its ZIP code, city and country name
    bool igual = true;  // an extra address: equal to the main one (not stored apart)
};

// A failed check: its message and how it is shown, the page and address
// sub-page to bring forward and the field (object name, and which address:
// -1 none, 0 main, 1.. the extras) that takes the focus.
struct FalhaRegistro {
    using Estilo = EstiloAviso;
    bool falhou = false;
    QString mensagem;
    Estilo estilo = Estilo::Nenhum;
    int aba = -1, subAba = -1;
    QString campo;
    int endereco = -1;
    bool documento = false;  // refused by the document checks against the database
    bool soNaOrdem = false;  // the field goes first in the tab order; the focus stays
    explicit operator bool() const { return falhou; }
};

struct RegistroEntidade;

// The record-level part of a member's own block: its own values (kept in
// the record's `proprios` or as main-row columns), its own tables and its
// own checks. Profiles list theirs in `blocosRegistro`; no widget involved.
class BlocoRegistro {
public:
    virtual ~BlocoRegistro() = default;
    // After the main row was read: its own tables into the record.
    virtual void carregar(Conexao &, RegistroEntidade &) const {}
    // After the shared checks passed.
    virtual FalhaRegistro consistir(const RegistroEntidade &, qint32 /*pse*/) const { return {}; }
    // Its own tables, inside the save's transaction, once the key is known;
    // an alteration writes them through gravarAlteracao from the record's
    // `blocosLidos`, which it brings up to what it wrote.
    virtual void gravar(Conexao &, RegistroEntidade &, bool /*inclusao*/,
                        const std::function<void(int, const char *)> & /*etapa*/) const {}
};

struct RegistroEntidade {
    qint64 crs = 0;                     // 0: not saved yet
    QMap<QString, QVariant> colunas;    // main-row column -> value
    EnderecoRegistro principal;
    QVector<EnderecoRegistro> extras;   // in the profile's order
    QMap<QString, QVariant> proprios;   // the member's blocks' own values
    // The main-row columns an update writes: those loaded by key or set since.
    bool carregado = false;
    // The screen's register-kind combo showed no kind, whatever kind code
    // the record holds (the kind check of a member that reads the combo).
    bool cadastroEmBranco = false;
    bool isentoEscolhido = false;  // the company's "ISENTO" option is chosen

    QVariant valor(const QString &coluna) const { return colunas.value(coluna); }
    QString texto(const QString &coluna) const { return colunas.value(coluna).toString(); }
    // Sets a main-row column; `naAlteracao` false: written by an include only.
    void definir(const QString &coluna, const QVariant &v, bool naAlteracao = true) {
        colunas.insert(coluna, v);
        m_definidas.insert(coluna);
        if (naAlteracao) m_soInclusao.remove(coluna);
        else m_soInclusao.insert(coluna);
    }
    bool definida(const QString &coluna) const { return m_definidas.contains(coluna); }
    EnderecoRegistro &extra(int i) {
        while (extras.size() <= i) extras.append(EnderecoRegistro());
        return extras[i];
    }
    bool empresa() const { return texto(QStringLiteral("CLASSE")) == QLatin1String("J"); }
    bool pessoa() const { return texto(QStringLiteral("CLASSE")) == QLatin1String("F"); }
    QString nome() const { return texto(QStringLiteral("RAZAO_SOCIAL")); }

    // Reads the record of key `crs` from the member's tables; false when there is none.
    bool carregar(const PerfilCadastro &p, qint64 crs);
    // Fills the address's postal-chain fields from its IDcep and CCE.
    static void completarEndereco(EnderecoRegistro &e);
    // The check chain under operation `pse`: the first check that fails.
    // Under an operation the profile does not validate, nothing fails.
    FalhaRegistro consistir(const PerfilCadastro &p, qint32 pse) const;
    // Writes the record inside the caller's transaction on `c` (insert when
    // `pse` counts as an include, else update of what the record holds),
    // calling `etapa` before each writer; sets `crs` on an insert. `opcao`:
    // the process number of the option chosen, where the save runs under
    // another (an option that switches no mode saves as the maintenance);
    // the fiscal participant follows the option's.
    void escrever(Conexao &c, const PerfilCadastro &p, qint32 pse,
                  const std::function<void(int, const char *)> &etapa = {}, qint32 opcao = 0);
    // The same in a transaction of its own on the main database, after the
    // document the last check let pass is searched again under its lock:
    // "" when saved, else the message naming the row that took the document
    // meanwhile, or the message of an alteration refused because another
    // station changed what it writes (nothing written). Throws on a failed
    // statement, nothing written.
    QString gravar(const PerfilCadastro &p, qint32 pse);

    // What the record held when loaded, for the maintenance check of documents.
    QString docGuardado, docGuardado2;
    QVector<QString> ieGuardada;
    // The main row and the extra addresses' rows as loaded: an update writes
    // only what differs from them, and is refused when another station
    // changed one of those columns since (see core/alteracao.h).
    QHash<QString, QVariant> lidos;
    QVector<QHash<QString, QVariant>> extrasLidos;
    // What the screen's fields gave right after showing the record (a null
    // phone as its empty mask): the user's changes are what differs from it.
    QHash<QString, QVariant> mostrados;
    // The blocks' own rows as loaded (by table), and their values in
    // `proprios` as the screen gave them right after showing the record.
    QHash<QString, QHash<QString, QVariant>> blocosLidos;
    QMap<QString, QVariant> propriosMostrados;
    void fixarMostrados(const RegistroEntidade &mostrado);

private:
    QSet<QString> m_definidas, m_soInclusao;
};

}  // namespace korv
