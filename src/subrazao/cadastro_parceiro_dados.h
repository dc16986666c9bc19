#pragma once
// The statements of the partner and credit-restriction agency registers:
// one table per profile, named by the profile (never by input).
#include "core/alteracao.h"

#include <QString>
#include <QVector>
#include <optional>
#include <utility>
#include <vector>

namespace korv {

class Conexao;

// A routine's error-location number and, where it differs from its name in
// the code, the name the error report records.
struct RotinaCadastroSimples {
    const char *nome;
    int numero;
    const char *recordado = nullptr;
};

struct PerfilCadastroSimples {
    const char *classe;       // class and object name
    int cfs;                  // form number
    const char *titulo;       // window caption
    const char *telaAtual;    // TELA_ATUAL at load
    const char *tabela, *chave, *colunaNome;
    int pseIncluir, pseManter, pseBloquear, pseLiberar;
    int spsLiberado, spsBloqueado;
    bool entidade;            // linked to a legal entity (type and name choice)
    const char *rotuloNome;   // caption of the name box
    const char *rotuloPesquisa;
    const char *tituloGridNome;
    const char *msgNome, *tituloMsgNome, *msgEmail;
    // Linked-entity tables read by the grid and the display, by entity type.
    std::vector<std::pair<int, const char *>> razoes;
    std::vector<RotinaCadastroSimples> rotinas;
    // The help and print buttons and the clear-search label (false: the
    // screen has none of the three).
    bool ajudaEImpressao = true;
    // The status caption stands as the status frame's title (false: as a
    // label inside it).
    bool statusNoTitulo = false;
};

// The values a save writes (codes are decimal text, empty when not chosen).
struct CadastroSimplesValores {
    QString nome, crs, idtrs, fone, site, email, contato;
    QString spsNovo;  // status written by an include, a block or a release
};

// A row as the display reads it: a null type, entity or status leaves its
// texts empty; a null phone is nullopt.
struct CadastroSimplesLido {
    QString chave, nome, idtrs, tipoRs, crs, razaoSocial;
    std::optional<QString> fone;
    QString site, email, contato, sps, status;
    LinhaCarregada lida;  // the row as loaded, read before what is shown
};

// A row of the search grid.
struct CadastroSimplesLinha {
    QString chave, nome, tipoRs, razaoSocial, dtEm, hrEm, status;
};

// Inserts a row stamped with the user, the date and the time (active).
void incluirCadastroSimples(Conexao &c, const PerfilCadastroSimples &p, const CadastroSimplesValores &v);
// A block or a release: the new status (none: kept) and the row active.
// Both it and an alteration write only what differs from the row as `lida`
// loaded it, and are refused whole (AlteracaoRecusada) when another station
// changed one of those columns, or deleted the row, since.
void mudarStatusCadastroSimples(Conexao &c, const PerfilCadastroSimples &p, const QString &spsNovo,
                                const LinhaCarregada &lida);
// The columns an alteration writes, by name: an empty entity or type keeps the stored one.
QMap<QString, QVariant> colunasCadastroSimples(const PerfilCadastroSimples &p, const CadastroSimplesValores &v);
void alterarCadastroSimples(Conexao &c, const PerfilCadastroSimples &p, const CadastroSimplesValores &v,
                            const LinhaCarregada &lida);
// Marks the row deleted.
void excluirCadastroSimples(Conexao &c, const PerfilCadastroSimples &p, const QString &codigo);
// Whether another row (deleted ones too) holds the address; `codigo`, when
// given, is the row being altered.
bool emailCadastrado(Conexao &c, const PerfilCadastroSimples &p, const QString &email,
                     const std::optional<QString> &codigo);
// The active rows of status `sps`, whose name is like `padrao` when given,
// ordered by "NOME" or "CODIGO" (any other text: unordered).
QVector<CadastroSimplesLinha> listarCadastroSimples(Conexao &c, const PerfilCadastroSimples &p,
                                                    const std::optional<QString> &padrao, int sps,
                                                    const QString &ordenar);
std::optional<CadastroSimplesLido> lerCadastroSimples(Conexao &c, const PerfilCadastroSimples &p,
                                                      const QString &codigo);

}  // namespace korv
