#pragma once
// Statements of the developer console: its registers of corrections, forms
// and modules, the change log of the database structure and the lists of
// removed and reverted service-order records. Plain data in and out; every
// value is bound and every table name is a constant of this file.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

namespace korv {

class Conexao;

namespace devtools {

// ---- Modules and forms --------------------------------------------------------

// The module lists of the console, one per register.
enum class RegistroModulos { Catalogo, Correcoes, Formularios };
// Module names of a register, in the order the server gives them.
QStringList nomesModulos(Conexao &c, RegistroModulos r);
// The code of a module by its name.
std::optional<qint32> codigoModulo(Conexao &c, RegistroModulos r, const QString &nome);

// The catalogue's forms of a module, and a catalogue form's number by name.
QStringList formulariosCatalogo(Conexao &c, qint32 cms);
std::optional<qint32> formularioCatalogo(Conexao &c, const QString &nome);
// The console's forms of a module, and a form's number by name.
QStringList formulariosDoModulo(Conexao &c, qint32 cms);
std::optional<qint32> numeroFormulario(Conexao &c, const QString &nome);
// Adds a form to the console's register; returns its new number.
qint32 incluirFormulario(Conexao &c, const QString &nome, const QVariant &codigoModulo);
// Rewrites the form of that number; false when there is none.
bool alterarFormulario(Conexao &c, qint32 cfs, const QString &nome, const QVariant &codigoModulo);

// ---- Corrections ----------------------------------------------------------------

struct LinhaCorrecao {
    QString formulario, correcao, dtImpl, implantar, nrErro;
    bool temCorrecao = false, temImplantar = false;
};
// The listing's filter: every correction, or the errors to repair of one
// form or of one module.
struct FiltroCorrecao {
    enum Tipo { Todas, PorFormulario, PorModulo } tipo = Todas;
    qint32 codigo = 0;
};
QVector<LinhaCorrecao> listarCorrecoes(Conexao &c, const FiltroCorrecao &f);
// Adds a correction; returns its new number.
qint32 incluirCorrecao(Conexao &c, const QString &formulario, const QString &implantar,
                       const QVariant &codigoModulo, const QString &dataIso);
// Rewrites the correction of that number; false when there is none.
bool alterarCorrecao(Conexao &c, qint32 nrErro, const QString &formulario, const QString &implantar,
                     const QVariant &codigoModulo, const QString &dataIso);
void excluirCorrecao(Conexao &c, qint32 nrErro);

// ---- Change log -------------------------------------------------------------------

struct EntradaLog {
    QString tabela, acao, modo, detalhes, resumo;
    bool permiteDeletar = false;
    QString dataIso;
};
struct LinhaLog {
    QString nr, tabela, data, acao, modo, resumo;
    bool temData = false, temModo = false;
};
qint32 incluirEntradaLog(Conexao &c, const EntradaLog &e);
QVector<LinhaLog> listarLog(Conexao &c);
QStringList tabelasExistentes(Conexao &c);
// Version and date of the database in the installation record ("" when none).
struct VersaoBanco {
    bool existe = false;
    QString versao, data;
};
VersaoBanco versaoBanco(Conexao &c);

// ---- Service-order lists -------------------------------------------------------

enum class ListaOS { Deletados, Revertidos };
struct OrdemServico {
    QVariant nrOs, crs, nrNfe;
};
// The internal control as stored: "P" and the number with six digits; a
// text that is not a whole number stays as typed.
QString formatarCtrlInterno(const QString &texto);
bool naLista(Conexao &c, ListaOS l, const QString &partnumber, const QString &ctrl);
std::optional<OrdemServico> buscarOrdem(Conexao &c, const QString &partnumber, const QString &ctrl);
void incluirNaLista(Conexao &c, ListaOS l, const QString &partnumber, const QString &ctrl, const OrdemServico &os);
struct LinhaOS {
    QString nrOs, partnumber, ctrl, nrNfe;
};
QVector<LinhaOS> listarOS(Conexao &c, ListaOS l, const QString &partnumber);

// ---- Worked examples and routines over other modules' data -------------------------

struct LinhaClienteExemplo {
    QString codigo, telefone, nome;
};
// The example clients whose name begins with the text, by name.
QVector<LinhaClienteExemplo> pesquisarClientesExemplo(Conexao &c, const QString &inicioNome);
struct NovoClienteExemplo {
    QString Nome, Endereco, Bairro, Cidade, Estado, Cep, Telefone, Obs;
};
// Adds an example client entered today. A text longer than its column's
// size is refused with ErroBanco and nothing is written.
void incluirClienteExemplo(Conexao &c, const NovoClienteExemplo &n);
// The first client of the code, its eight columns; nullopt when none.
std::optional<QStringList> lerClienteExemplo(Conexao &c, qint32 codigo);
// The trade names of the central bank's register, by name.
QStringList bancosCentral(Conexao &c);
// The order lines of a sale.
qint64 contarLinhasPedido(Conexao &c, const QVariant &nVDA);

// ---- Installation -----------------------------------------------------------------

// The firm's web address recorded by the installation ("" when none).
QString enderecoWebInstalacao(Conexao &c);

}  // namespace devtools
}  // namespace korv
