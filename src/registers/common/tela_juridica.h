#pragma once
// The legal-entity template: the shared register screen laid out for the
// members that keep one address, a species in the register combo, an
// exempt company as their class, a web site beside the main contact and the
// reference point of the address. A member is one profile, built on
// modeloJuridico() (or one of its layouts), wired by ligarMembroJuridico().
#include "registers/common/tela_entidade.h"

namespace korv {

// What a member of the template gives: identity, operations and its seed
// rows (species and the option texts of its operations in the catalogue).
struct MembroJuridico {
    const PerfilCadastro &(*perfil)();
    QStringList especies;                       // rows of its species table
    QVector<QPair<qint32, QString>> processos;  // its operations in the catalogue
    QString substantivo;                        // "ESTA IGREJA": the duplicate-document message
    QStringList tipos = {};                     // rows of its type table "<table>_TIPO" (none: no such table)
    bool tabelasNoEsquema = false;              // its tables come from the schema files, not from the template
    bool cpf = false;                           // the duplicate-document check looks for a person's CPF too
    QString colunas = {};                       // its row's own columns ("IDtTransp INT, ..."), beside the template's
};

// The template's profile for entity type `idtRS` (its table comes from the
// entity registry, its species table is that table's "_ESPECIE"), form
// `cfs`, screen class and display name, and the include, consult and
// repair process numbers. The member then sets its texts, its routines'
// location codes and whatever it does otherwise.
PerfilCadastro modeloJuridico(int idtRS, int cfs, const char *classe, const char *nomeTela, qint32 incluir,
                              qint32 consultar, qint32 reparar);

// The person layout of the template, on modeloJuridico(): no species (every
// record is of the plain kind), a person with the CPF as the document and
// the RG beside it, both of which may stay empty, the birthday shown on the
// relationship page. A member that also keeps companies offers the class
// (PESSOA FISICA or PESSOA JURIDICA) and takes the CNPJ and IE for them.
PerfilCadastro modeloPessoa(int idtRS, int cfs, const char *classe, const char *nomeTela, qint32 incluir,
                            qint32 consultar, qint32 reparar, bool tambemEmpresa = false);
// The criteria of the "OUTROS" search, by name in list order; a pick list
// compares nothing (the template's records keep no marketing record).
void criteriosDoModelo(PerfilCadastro &p, const QStringList &nomes);
// Whether a profile has the person layout.
bool layoutPessoa(const PerfilCadastro &p);

// The template's second layout: the species in its own combo (captioned
// `rotuloEspecie`) beside the register kind, which shows "RAZAO" locked; a
// company only, with neither class nor IE indicator nor CPF nor RG, its
// state registration by the option pair "I.ESTADUAL" / "ISENTO" (a member
// may then set its own class policy, indicator or registration policy); the
// reference point in the address frame; no main-contact box; the search
// grid shows the species in place of the main contact.
void segundoLayout(PerfilCadastro &p, const QString &rotuloEspecie);

// The list mode "INFORMAR" in place of consult and repair: every operation
// but the include lists the records and the search criteria apply under
// each of them; alter and delete are offered under the maintenance only.
void listaInformar(PerfilCadastro &p);

// A member whose rows keep neither an RG nor a referrer offers neither search.
void semRgNemIndicacao(PerfilCadastro &p);

// The complement kind and, in the search, the search kind, the direct
// search's field and the sort take typed text as it stands; only a pick from
// their lists runs their rule.
void combosTomamTexto(PerfilCadastro &p);

// The RG and CPF boxes have no key rule of their own (every key the mask
// allows, Enter does nothing), and leaving the CPF or the state
// registration checks nothing: only the CNPJ and the e-mail are checked on
// leaving (the public body, the church, the foundation, the notary office).
void documentosSemRegraPropria(PerfilCadastro &p);

// The rules the notary office and the foundation take from the client
// register: its help and the last-contact date shown, with those of
// regrasComunsDoModeloCliente.
void regrasDoModeloCliente(PerfilCadastro &p);

// What the NGO shares with them: the client's popup menu, the computer's
// date stamped and no last contact by the insert, blank phones and the
// channel list as stored, the IE and species boxes, and no status, class or
// indicator written by an update.
void regrasComunsDoModeloCliente(PerfilCadastro &p);

class TelaJuridica : public TelaEntidade, public BlocoCadastro {
    Q_OBJECT
public:
    explicit TelaJuridica(const PerfilCadastro &perfil);

    QLineEdit *TXTSITE;

    // The site beside the main contact, and the reference point of the address.
    void blocoLimpar() override;
    void blocoDoRegistro(const RegistroEntidade &r) override;
    void blocoParaRegistro(RegistroEntidade &r) override;

protected:
    // The reference point and the dates sit on the information page, under
    // the main contact, or close the data frame where the member puts them there.
    void montarRelacionamento() override;
};

// The screen class of one member (one global instance per member).
template <const PerfilCadastro &(*P)()>
class TelaMembroJuridico : public TelaJuridica {
public:
    TelaMembroJuridico() : TelaJuridica(P()) {}
};

}  // namespace korv
