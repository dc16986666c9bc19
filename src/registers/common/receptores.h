#pragma once
// What the registers share with the phone, channel and contact screens and
// with the branch selector.
//
// A register implements the call-back interfaces it needs and registers
// itself under its display name (its LBLFORMULARIO), for example:
//
//     Receptores<ListaFones>::registrar(u"CADASTRO CLIENTE"_s, this);
//     Receptores<ListaComunicacoes>::registrar(u"CADASTRO CLIENTE"_s, this);
//     Receptores<ListaContatos>::registrar(u"CADASTRO CLIENTE"_s, this);
//     Receptores<ReceptorFilial>::registrar(u"CADASTRO CLIENTE"_s, this);
//
// (and removes itself with Receptores<I>::remover when it unloads). The
// sub-screens look the caller up by the display name they were opened with;
// a name that nothing registered gets no call-back.
//
// A register opens the screens with the functions below, handing over its
// display name, the owner and, where the screen takes them, the operation
// text and the mode word.
#include "ui/registro_telas.h"

#include <QString>

namespace korv {

// ---------------------------------------------------------------------------
// Call-backs

// Reloads the caller's phone list for its current entity (after a phone was
// saved or deleted, where `fonesRecarregadosApos` says so: a register whose
// own rule leaves that list until a record is shown again answers false).
class ListaFones {
public:
    virtual ~ListaFones() = default;
    virtual void CARREGAR_GRIDFONE() = 0;
    virtual bool fonesRecarregadosApos(bool exclusao) const {
        Q_UNUSED(exclusao);
        return true;
    }
};

// Reloads the caller's communication-channel list for its current entity.
class ListaComunicacoes {
public:
    virtual ~ListaComunicacoes() = default;
    virtual void CARREGAR_GRIDCOM() = 0;
    virtual bool comunicacoesRecarregadasApos(bool exclusao) const {
        Q_UNUSED(exclusao);
        return true;
    }
};

// Reloads the caller's contact list for its current entity (after a contact
// was saved or deleted).
class ListaContatos {
public:
    virtual ~ListaContatos() = default;
    virtual void CARREGAR_GRIDCONTATO() = 0;
    virtual bool contatosRecarregadosApos(bool exclusao) const {
        Q_UNUSED(exclusao);
        return true;
    }
};

// The option taken in the branch selector.
enum class OpcaoFilial {
    Filial,          // one branch picked from the list
    Matriz,          // the head office alone
    MatrizEFiliais,  // the head office with its branches
};

// The branch selector's choice, handed to the caller on confirmation only
// (cancelling hands nothing back).
struct EscolhaFilial {
    OpcaoFilial opcao = OpcaoFilial::Filial;
    QString crs;     // key of the choice: the branch's CRS, or the head office's key
    QString cmz;     // key of the head office (CMZ)
    QString idtrs;   // entity type of the head office's register
    QString nome;    // text shown in the selector: the branch name, or the head
                     // office's name followed by " - MATRIZ" / " - MATRIZ E FILIAIS"
    QString cnpj;    // the picked branch's CNPJ (empty for the head-office options)
};

// Receives the branch selector's choice; the caller decides what it writes.
class ReceptorFilial {
public:
    virtual ~ReceptorFilial() = default;
    virtual void receberFilial(const EscolhaFilial &escolha) = 0;
};

// ---------------------------------------------------------------------------
// Opening the screens

// Owner of phones and channels: an entity (its type IDtRS and key CRS) or a
// contact (its key CTATO).
struct DonoSubcadastro {
    enum class Tipo { Entidade, Contato };
    Tipo tipo = Tipo::Entidade;
    QString chave;  // CRS of the entity, or CTATO of the contact
    QString idtrs;  // entity type; empty for a contact
    QString nome;   // owner's name shown on the screen

    static DonoSubcadastro entidade(const QString &idtrs, const QString &crs, const QString &nome) {
        return {Tipo::Entidade, crs, idtrs, nome};
    }
    static DonoSubcadastro contato(const QString &ctato, const QString &nome) {
        return {Tipo::Contato, ctato, QString(), nome};
    }
};

// Opens the phone sub-register (SIS_SUBFRMCADASTRO_IDFONE) modally for the
// owner. `selecao` is the operation text ("IRS96-CADASTRAR IDFONE",
// "ERS96-MANUTENÇÃO IDFONE") and `modo` the first mode ("INCLUIR",
// "ALTERAR"); left empty the screen opens on its list ("INICIAR").
// Returns when the screen has closed.
void abrirTelefones(const QString &telaChamadora, const DonoSubcadastro &dono,
                    const QString &selecao = QString(), const QString &modo = QString());

// Opens the communication-channel sub-register (SIS_SUBFRMCADASTRO_IDCOM)
// modally, in the same way.
void abrirComunicacoes(const QString &telaChamadora, const DonoSubcadastro &dono,
                       const QString &selecao = QString(), const QString &modo = QString());

// Opens the contact register (SIS_FRMCADASTRO_CONTATO) modally for the
// caller's current entity (register mode). `modo` is the caller's own mode
// word ("INCLUIR", "ALTERAR", ...), which the window caption reflects.
void abrirContatos(const QString &telaChamadora, const QString &idtrs, const QString &crs,
                   const QString &nomeEntidade, const QString &modo = QString());

// Opens the contact register in its general mode (the owner is chosen on the
// screen), as the registers' contact menu item does.
void abrirContatosGeral();

// What the branch selector offers: the branches of this head office.
struct MatrizFilial {
    QString idtrs;   // entity type of the head office's register ("1", "2", "4", "10")
    QString cmz;     // key of the head office; empty lists every branch of the type
    QString matriz;  // head office's name
};

// Opens the branch selector (SIS_SUBFRMFILIAL) modally. On confirmation the
// choice goes to the ReceptorFilial registered under `telaChamadora`; on
// cancel nothing is handed back. Returns when the selector has closed.
void abrirSeletorFilial(const QString &telaChamadora, const QString &modo,
                        const MatrizFilial &matriz);

}  // namespace korv
